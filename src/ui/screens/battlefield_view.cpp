// Drawing the Battlefield view and its merge keys.
#include "ui/screens/battlefield_view.hpp"

#include <array>

#include "flow/screen_flags.hpp"
#include "ui/glyph_text.hpp"
#include "ui/image_draw.hpp"
#include "world/merging.hpp"
#include "world/reach_grids.hpp"
#include "world/world_access.hpp"

namespace gm {

namespace {

// The merge keys by NeighbourFlags byte (row by row from the north-west), with the letter's
// place on the selected cell. Byte 4 is the formation itself.
struct MergeKey {
  // The letter drawn for this neighbour.
  char letter;
  // Pixel offsets of the letter from the selected cell's top-left corner; S has none because it is
  // never drawn.
  std::int32_t dx;
  std::int32_t dy;
};
// Indexed by the same 0 to 8 byte as NeighbourFlags and KeyHeld, so one index picks the flag, the
// letter and the key.
constexpr std::array<MergeKey, 9> kMergeKeys = {{{'Q', 7, 5},
                                                 {'W', 24, 5},
                                                 {'E', 41, 5},
                                                 {'A', 7, 22},
                                                 {'S', 0, 0},
                                                 {'D', 41, 22},
                                                 {'Z', 7, 39},
                                                 {'X', 24, 39},
                                                 {'C', 41, 39}}};

// The input states start-up binds to Q W E A S D Z X C, in that order.
bool KeyHeld(const UiContext& ctx, int flagByte) {
  // The flag byte is added to isButton3, so byte 0 (Q) reads isButton3 and byte 4 (S) reads
  // isButton3 + 4.
  return ctx.input.States.Contains(static_cast<TDXInputState>(isButton3 + flagByte));
}
// S is the formation's own byte: both merge loops skip it, and holding it is what shows the merge
// keys.
constexpr int kKeyS = 4;

// Each layer's own formation is drawn last, on top, with its orders-left mark and nation mark; the
// other layer's formation goes underneath without marks.
void DrawUnits(UiContext& ctx, const TMapCell& cell, std::int32_t px, std::int32_t py) {
  const World& w = ctx.w;
  const TFormation* ground = UsedFormation(w, cell.GroundFormation);
  const TFormation* air = UsedFormation(w, cell.AirFormation);
  // OrdersLeft 0 gives the spent symbol, 1 or 2 the plain symbol, and anything above 2 draws
  // nothing.
  const auto groundPicture = [&](const TFormation& f) {
    if (f.OrdersLeft == 0) {
      DrawImage(ctx, sprite::SpentUnitSymbol(f.FormationType), px, py);
    } else if (f.OrdersLeft <= 2) {
      DrawImage(ctx, sprite::UnitSymbol(f.FormationType), px, py);
    }
  };
  if (w.ScreenFlags[kFlagLayer] == kLayerArmy) {
    if (air != nullptr) DrawImage(ctx, sprite::UnitSymbol(air->FormationType), px, py);
    // In the army layer a ground formation with more than 2 orders left gets no symbol and no
    // marks.
    if (ground != nullptr && ground->OrdersLeft <= 2) {
      groundPicture(*ground);
      DrawImage(ctx, sprite::OrdersLeftMark(ground->OrdersLeft), px + 45, py + 45);
      DrawImage(ctx, sprite::NationMark(NationOf(*ground)), px, py + 45);
    }
  } else if (w.ScreenFlags[kFlagLayer] == kLayerAir) {
    if (ground != nullptr) groundPicture(*ground);
    if (air != nullptr) {
      DrawImage(ctx, sprite::UnitSymbol(air->FormationType), px, py);
      DrawImage(ctx, sprite::OrdersLeftMark(air->OrdersLeft), px + 45, py + 15);
      DrawImage(ctx, sprite::NationMark(NationOf(*air)), px, py + 15);
    }
  }
}

// The army reach marks by code.
sprite::MapMark GroundReachMark(const UiContext& ctx, std::int32_t code) {
  // Move and drop share the steady move target. Fire, assault and the own cell go through InBlink.
  // Any other code, including an empty grid entry, is shaded.
  switch (code) {
    case kReachMove:
    case kReachDrop:
      return sprite::kMoveTarget;
    case kReachFire:
      return InBlink(ctx, sprite::kArtilleryTarget);
    case kReachAssault:
      return InBlink(ctx, sprite::kAssaultTarget);
    case kReachOwnCell:
      return InBlink(ctx, sprite::kOwnCell);
    default:
      return sprite::kShade;
  }
}

sprite::MapMark AirReachMark(const UiContext& ctx, std::int32_t code) {
  switch (code) {
    case kAirRebase:
      return sprite::kMoveTarget;
    case kAirStrike:
      return InBlink(ctx, sprite::kAirStrikeTarget);
    case kAirEnemyAir:
      return InBlink(ctx, sprite::kEnemyAirTarget);
    case 5:  // no grid holds it today
      return InBlink(ctx, sprite::kAirFifthMark);
    case kAirOwnCell:
      return InBlink(ctx, sprite::kOwnAirCell);
    default:
      return sprite::kShade;
  }
}

// The own cell with S held: the merge backdrop, the letters of the neighbours that can merge,
// and the merge of the first one whose key is held, in the order of the merge directions.
void MergeKeysOnOwnCell(UiContext& ctx, std::int32_t px, std::int32_t py) {
  World& w = ctx.w;
  DrawImage(ctx, sprite::kMergeKeysGround, px, py);
  // Letters are drawn only for neighbours whose flag byte is exactly 1.
  for (int k = 0; k < 9; ++k) {
    if (k == kKeyS || w.NeighbourFlags[static_cast<std::size_t>(k)] != 1) continue;
    const MergeKey& key = kMergeKeys[static_cast<std::size_t>(k)];
    DrawGlyphText(ctx, std::string_view(&key.letter, 1), px + key.dx, py + key.dy, 3);
  }
  // Directions run 1 to 9 and are turned into flag bytes. The loop does not stop after a merge, so
  // later directions are tested against NeighbourFlags as they stand after it. The merge happens
  // while drawing, on every frame the keys are held.
  for (int direction = 1; direction <= 9; ++direction) {
    const int k = FlagByteForMergeDirection(direction);
    if (k == kKeyS || w.NeighbourFlags[static_cast<std::size_t>(k)] != 1) continue;
    if (KeyHeld(ctx, k)) MergeFormations(w, static_cast<std::uint8_t>(direction));
  }
}

void DrawReachOverlay(UiContext& ctx, int mapX, int mapY, std::int32_t px, std::int32_t py) {
  World& w = ctx.w;
  // The offset runs from this cell to the selection. Example: a cell one east of the selection has
  // dx = -1 and reads grid column centre + 1, so grid columns grow eastward and rows southward.
  const int dx = w.Selection[1] - mapX;
  const int dy = w.Selection[2] - mapY;
  const bool computer = w.ScreenFlags[kFlagComputerTurn] == 1;
  if (w.ScreenFlags[kFlagLayer] == kLayerArmy) {
    // Cells at centre distance or more on either axis lie outside the grid and are shaded instead
    // of being read.
    if (dx <= -kGroundGridCentre || dx >= kGroundGridCentre || dy <= -kGroundGridCentre ||
        dy >= kGroundGridCentre) {
      DrawImage(ctx, sprite::kShade, px, py);
      return;
    }
    const std::int32_t g = w.GroundReachGrid(kGroundGridCentre - dy, kGroundGridCentre - dx);
    // On the computer's turn nothing is drawn over the own cell.
    if (g == kReachOwnCell) {
      if (!computer && KeyHeld(ctx, kKeyS)) {
        MergeKeysOnOwnCell(ctx, px, py);
      } else if (!computer) {
        DrawImage(ctx, GroundReachMark(ctx, g), px, py);
      }
      return;
    }
    DrawImage(ctx, GroundReachMark(ctx, g), px, py);
  } else if (w.ScreenFlags[kFlagLayer] == kLayerAir) {
    if (dx <= -kAirGridCentre || dx >= kAirGridCentre || dy <= -kAirGridCentre ||
        dy >= kAirGridCentre) {
      DrawImage(ctx, sprite::kShade, px, py);
      return;
    }
    const std::int32_t g = w.AirReachGrid(kAirGridCentre - dy, kAirGridCentre - dx);
    DrawImage(ctx, AirReachMark(ctx, g), px, py);
  }
}

}  // namespace

// Each edge moves its axis by one cell, clamped to 0 or kViewMinY below and to maxX or maxY above.
// At a corner both axes move, and the corner checks at the end override the single-edge shape.
void ScrollAtEdges(UiContext& ctx, std::int32_t& originX, std::int32_t& originY, std::int32_t maxX,
                   std::int32_t maxY) {
  UiState& ui = ctx.ui;
  // Outside a window the pointer rests on the desktop or another program, not on an edge.
  if (ui.PointerOutside) {
    ui.CursorShape = kCursorArrow;
    return;
  }
  const std::int32_t mx = ui.MouseX, my = ui.MouseY;
  if (mx == 0) {
    if (originX > 0) --originX;
    ui.CursorShape = kCursorScrollWest;
  }
  if (my == 0) {
    if (originY > kViewMinY) --originY;
    ui.CursorShape = kCursorScrollNorth;
  }
  if (mx == kFrameWidth - 1) {
    if (originX < maxX) ++originX;
    ui.CursorShape = kCursorScrollEast;
  }
  if (my == kFrameHeight - 1) {
    if (originY < maxY) ++originY;
    ui.CursorShape = kCursorScrollSouth;
  }
  // Only the interior gets the arrow. A pointer on an edge keeps that edge's scroll shape.
  if (mx > 0 && mx < kFrameWidth - 1 && my > 0 && my < kFrameHeight - 1) {
    ui.CursorShape = kCursorArrow;
  }
  if (mx == 0 && my == 0) ui.CursorShape = kCursorScrollNorthWest;
  if (mx == kFrameWidth - 1 && my == 0) ui.CursorShape = kCursorScrollNorthEast;
  if (mx == kFrameWidth - 1 && my == kFrameHeight - 1) ui.CursorShape = kCursorScrollSouthEast;
  if (mx == 0 && my == kFrameHeight - 1) ui.CursorShape = kCursorScrollSouthWest;
}

void DrawBattlefieldStage(UiContext& ctx) {
  World& w = ctx.w;
  DrawImage(ctx, sprite::kZoomBattlefieldButton, 740, 103);
  // Edge scrolling runs only when the zoom flag selects the Battlefield. The button and the view
  // are drawn either way.
  if (w.ScreenFlags[kFlagZoom] == kZoomBattlefield)
    ScrollAtEdges(ctx, w.ViewX, w.ViewY, kViewMaxX, kViewMaxY);
  // Within a cell the layers are drawn in this order: terrain, grid mark, settlement flag halves,
  // formations, reach overlay. Each is painted over the one before.
  for (int r = 0; r < kBattlefieldRows; ++r) {
    for (int c = 0; c < kBattlefieldColumns; ++c) {
      const int x = w.ViewX + c, y = w.ViewY + r;
      if (!OnMap(x, y)) continue;
      const TMapCell& cell = Cell(w, x, y);
      const std::int32_t px = kBattlefieldCellPixels * c, py = kBattlefieldCellPixels * r;
      if (cell.Terrain < kTerrainTileCount)
        DrawImage(ctx, sprite::TerrainTile(cell.Terrain), px, py);
      // The mark sits 7 pixels up and left, on the cell's corner. The first row and column are
      // skipped, so it only marks corners shared with a cell above and to the left.
      if (ctx.ui.ShowGrid == 1 && r > 0 && c > 0) {
        DrawImage(ctx, sprite::kGridMark, px - 7, py - 7);
      }
      // 0 means no settlement. Numbers above kMaxSettlements are not looked up.
      if (cell.Settlement > 0 && cell.Settlement <= kMaxSettlements) {
        const int n = Settlement(w, cell.Settlement).HolderNation;
        const auto flag = sprite::SettlementFlag(n, ctx.ui.BlinkPhase == 0);
        DrawImage(ctx, flag.left, px + 15, py + 45);
        DrawImage(ctx, flag.right, px + 30, py + 45);
      }
      DrawUnits(ctx, cell, px, py);
      if (w.Selection[0] == 1) DrawReachOverlay(ctx, x, y, px, py);
      // The selected cell's screen column and row and the target's pixel corner are recorded only
      // while that cell is in view. Otherwise the values from earlier frames stay.
      if (w.Selection[0] == 1 && x == w.Selection[1] && y == w.Selection[2]) {
        ctx.ui.AttackerScreenCell = {c, r};
      }
      if (w.Selection[0] == 1 && x == w.TargetX && y == w.TargetY) {
        ctx.ui.TargetScreenPos = {px, py};
      }
    }
  }
}

void ClickBattlefield(UiContext& ctx) {
  if (!kMapArea.Contains(ctx.ui.MouseX, ctx.ui.MouseY)) return;
  ctx.ui.MapClicked = 1;
  // Example: MouseX 130 with ViewX 5 gives 130 / 60 = 2, so cell column 7.
  ctx.ui.ClickedCellX = ctx.ui.MouseX / kBattlefieldCellPixels + ctx.w.ViewX;
  ctx.ui.ClickedCellY = ctx.ui.MouseY / kBattlefieldCellPixels + ctx.w.ViewY;
}

}  // namespace gm
