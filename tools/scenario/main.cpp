// gravmark-scenario: builds data/evrasia.scn and its review picture from tools/scenario/data.
//   gravmark-scenario <data dir> <scenario out> <picture out> [<town list out>]
//   gravmark-scenario --catalogue <text out>   (the tile catalogue, one tile a line)
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "tools/scenario/order_of_battle.hpp"
#include "tools/scenario/picture.hpp"
#include "tools/scenario/scenario_build.hpp"
#include "tools/tiles/tile_catalogue.hpp"
#include "world/world_file.hpp"

namespace {

// Written beside the target and renamed over it, so that a failed build leaves no half file.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const std::string temp = path + ".tmp";
  {
    // The stream lives in its own scope so it is closed and flushed before the rename; a failed
    // write returns before any rename, so the target keeps its old contents.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size())))
      return false;
  }
  std::error_code ec;
  // The error_code overload of rename reports failure in ec instead of throwing, and it replaces
  // an existing target.
  std::filesystem::rename(temp, path, ec);
  return !ec;
}

// Builds the whole catalogue in memory, a header and then one DescribeTile line for each tile from
// 0 to kTileCount - 1, and writes it in one go; returns 1 on a write failure, else 0.
int WriteCatalogue(const std::string& path) {
  std::string text = "# Terrain tiles 0..674: what each picture shows.\n";
  for (int t = 0; t < gm::tiles::kTileCount; ++t) text += gm::tiles::DescribeTile(t) + "\n";
  if (!WriteFile(path, std::vector<std::uint8_t>(text.begin(), text.end()))) {
    std::fprintf(stderr, "gravmark-scenario: cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}

// Every town as the scenario has it beside the town of today it stands for, for people to check
// against the record: tab-separated, largest first.
std::string TownList(const gm::scenario::Theatre& t) {
  std::string text =
      "# country\ttoday's name\t1941 name\tpopulation\towner\tholder\tlon,lat\tnamed in "
      "names1941.txt\n";
  char at[32];
  for (const gm::scenario::Place& p : t.places) {
    // Only towns are listed, so airfields added to places are left out while the towns keep their
    // order.
    if (p.airfield) continue;
    // Three decimals each, so a lon of 12.3456 and a lat of 50.0004 give "12.346,50.000".
    std::snprintf(at, sizeof at, "%.3f,%.3f", p.at.lon, p.at.lat);
    text += p.country + '\t' + p.today + '\t' + p.name + '\t' + std::to_string(p.population) +
            '\t' + std::to_string(p.owner) + '\t' + std::to_string(p.holder) + '\t' + at + '\t' +
            (p.named ? "yes" : "no") + '\n';
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  // Tested before the usage check, since three arguments would otherwise be refused as a wrong
  // count.
  if (argc == 3 && std::string(argv[1]) == "--catalogue") return WriteCatalogue(argv[2]);
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr,
                 "usage: gravmark-scenario <data dir> <scenario out> <picture out> [<town list "
                 "out>]\n");
    // Exit code 2 marks bad usage; every build or write failure below returns 1.
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  auto world = std::make_unique<gm::World>();
  gm::scenario::BuildResult result;
  // Fills the world and also result, whose theatre, tiles and counts feed the picture, the town
  // list and the summary.
  if (gm::Status s = gm::scenario::BuildScenario(argv[1], *world, result); !s) {
    std::fprintf(stderr, "gravmark-scenario: %s\n", s.Message().c_str());
    return 1;
  }
  std::vector<std::uint8_t> bytes;
  if (gm::Status s = gm::EncodeWorldFile(*world, gm::WorldFileKind::kScenario, bytes); !s) {
    std::fprintf(stderr, "gravmark-scenario: %s\n", s.Message().c_str());
    return 1;
  }
  // Runs the loader's own checks on the encoded bytes before writing, so a scenario the game would
  // refuse never replaces the file on disk.
  if (gm::Status s = gm::ValidateWorldFile(bytes, gm::WorldFileKind::kScenario, argv[2]); !s) {
    std::fprintf(stderr, "gravmark-scenario: the built scenario fails the loader's checks: %s\n",
                 s.Message().c_str());
    return 1;
  }
  // The scenario is written before the picture, so a later failure still leaves the new scenario
  // in place.
  if (!WriteFile(argv[2], bytes)) {
    std::fprintf(stderr, "gravmark-scenario: cannot write %s\n", argv[2]);
    return 1;
  }
  auto rgb = gm::scenario::DrawTheatre(result.theatre, result.tiles);
  // The formations come from the built world, drawn over the theatre picture.
  gm::scenario::MarkFormations(*world, rgb);
  if (!WriteFile(argv[3], gm::scenario::EncodePng(gm::scenario::kPictureWidth,
                                                  gm::scenario::kPictureHeight, rgb))) {
    std::fprintf(stderr, "gravmark-scenario: cannot write %s\n", argv[3]);
    return 1;
  }
  // The town list is written only when a fifth argument names its path.
  if (argc == 5) {
    const std::string list = TownList(result.theatre);
    if (!WriteFile(argv[4], std::vector<std::uint8_t>(list.begin(), list.end()))) {
      std::fprintf(stderr, "gravmark-scenario: cannot write %s\n", argv[4]);
      return 1;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("gravmark-scenario: %d towns, %d airfields, %.2f s\n", result.towns, result.airfields,
              seconds);
  return 0;
}
