/*
 * Turns a level's triangles into a Detour nav mesh of square tiles that can be rebuilt singly as
 * obstacles come and go. The triangles are sorted by tile, a few threads rasterise each tile into
 * walkable layers with Recast, and the calling thread then hands the layers to the tile cache and
 * builds the mesh from them. The cache keeps the layers, so later rebuilds do not need the
 * triangles. Adding or removing an obstacle only queues the change; the mesh shows it after
 * Update.
 */
#include "Platform/Navigation/TiledNavMesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include "Platform/Core/Log.h"

namespace zudav {
namespace {

// Walkable levels above one another within a tile; BuildTileLayers drops those beyond this.
constexpr int kMaxLayersPerTile = 8;
// A level's nav mesh holds at most this many tiles (the school needs a few hundred).
constexpr int kMaxTiles = 16384;
// A scene load builds the tiles' layers on up to this many threads.
constexpr unsigned kBuildThreads = 4;
constexpr int kMaxObstacles = 256;
// Detour's default filter passes only polygons that have some flag set, so one without it could
// not be walked.
constexpr unsigned short kWalkableFlag = 1;

// The layers are kept as they are: memory is not short, and every rebuild saves the unpacking.
struct PassThroughCompressor : dtTileCacheCompressor {
  // Nothing grows or shrinks, so the input's size is all the room that is needed.
  int maxCompressedSize(const int bufferSize) override { return bufferSize; }
  dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed, const int maxCompressedSize,
                    int* compressedSize) override {
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, bufferSize);
    *compressedSize = bufferSize;
    return DT_SUCCESS;
  }
  dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer, const int maxBufferSize,
                      int* bufferSize) override {
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, compressedSize);
    *bufferSize = compressedSize;
    return DT_SUCCESS;
  }
};

// Every polygon the cache builds is walkable ground.
struct MarkWalkable : dtTileCacheMeshProcess {
  void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
    for (int i = 0; i < params->polyCount; ++i)
      if (polyAreas[i] == DT_TILECACHE_WALKABLE_AREA) polyFlags[i] = kWalkableFlag;
  }
};

// Recast's scratch objects, freed however a tile's build ends.
struct TileScratch {
  ~TileScratch() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeHeightfieldLayerSet(layers);
  }
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcHeightfieldLayerSet* layers = rcAllocHeightfieldLayerSet();
};

// A tile's rebuild allocates many small blocks and frees them all together: a bump allocator.
struct ScratchAllocator : dtTileCacheAlloc {
  void reset() override {
    // A rebuild that needed several chunks gets them as one from the next on.
    if (chunks.size() != 1) {
      size_t total = kFirstChunk;
      // Twice the largest chunk: after one of 1 MiB and one of 3 MiB, a single chunk of 6 MiB
      // takes their place.
      for (const Chunk& c : chunks) total = std::max(total, c.size * 2);
      chunks.clear();
      Grow(total);
    }
    // The same memory is handed out again, so no block from before a reset may still be in use.
    used = 0;
  }
  void* alloc(const size_t size) override {
    // Rounded up to a multiple of 16 to keep every block aligned: 20 bytes take 32.
    const size_t need = (size + 15) & ~size_t(15);
    // A full chunk stays where it is, as its blocks are still in use; the new one is at least as
    // large as the last.
    if (chunks.empty() || used + need > chunks.back().size) Grow(std::max(need, chunks.empty() ? kFirstChunk : chunks.back().size));
    void* p = chunks.back().data.get() + used;
    used += need;
    return p;
  }
  // Single blocks are not given back; reset reclaims them all.
  void free(void*) override {}

  struct Chunk {
    std::unique_ptr<unsigned char[]> data;
    size_t size;
  };
  void Grow(size_t size) {
    chunks.push_back({std::make_unique<unsigned char[]>(size), size});
    used = 0;
  }
  static constexpr size_t kFirstChunk = 1 << 20;
  std::vector<Chunk> chunks;
  size_t used = 0;
};

// The smallest power of two that holds `v`, as its exponent: 5 gives 3, 8 gives 3 and 1 gives 0.
int NextPow2Log2(unsigned v) {
  int bits = 0;
  while ((1u << bits) < v) ++bits;
  return bits;
}


// The level cut into tiles: Recast's settings, and the triangles that reach into each tile.
struct TileGrid {
  rcConfig cfg{};
  int tilesX = 0, tilesZ = 0;
  float tileWorld = 0;
  // Points into the level's own vertices, so the level must outlive the grid.
  const float* verts = nullptr;
  int vertexCount = 0;
  std::vector<int> tris;                 // three a triangle, with areas[t] for triangle t
  std::vector<unsigned char> areas;      // walkable or not, by slope
  std::vector<std::vector<int>> tileTriangles;
};

TileGrid Grid(const TriangleSoup& level, const NavSettings& settings) {
  TileGrid g;
  rcConfig& cfg = g.cfg;
  cfg.cs = settings.cell();
  cfg.ch = settings.cellUp();
  cfg.walkableSlopeAngle = settings.agentMaxSlope;
  // Sizes become whole cells, rounded to the strict side: height and radius up, climb down. With
  // cells of 0.3 by 0.15, a height of 2 is 14 cells, a climb of 0.4 is 2 and a radius of 0.5 is 2.
  cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  cfg.tileSize = settings.tileSize;
  // Each tile is rasterised with a margin, so that walls just outside it still push back its
  // walkable area and neighbours agree along their edge. A radius of 2 cells makes a border of 5,
  // and a tile of 64 is rasterised 74 wide.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.width;
  // Needs at least one vertex; Build turns away a level without triangles first.
  g.verts = &level.vertices[0].x;
  g.vertexCount = static_cast<int>(level.vertices.size());
  g.tris.assign(level.indices.begin(), level.indices.end());
  const int triCount = static_cast<int>(g.tris.size() / 3);
  rcCalcBounds(g.verts, g.vertexCount, cfg.bmin, cfg.bmax);
  // Counted in doubles first: a level spread over a huge area would overflow Recast's ints and the
  // tile lists' allocation.
  const double tilesAcross = std::ceil((double(cfg.bmax[0]) - cfg.bmin[0]) / cfg.cs / cfg.tileSize) + 1;
  const double tilesDeep = std::ceil((double(cfg.bmax[2]) - cfg.bmin[2]) / cfg.cs / cfg.tileSize) + 1;
  if (!(tilesAcross * tilesDeep <= kMaxTiles))
    throw std::runtime_error("the level spans " + std::to_string(static_cast<long long>(cfg.bmax[0] - cfg.bmin[0])) + " x " +
                             std::to_string(static_cast<long long>(cfg.bmax[2] - cfg.bmin[2])) +
                             " units, more than the " + std::to_string(kMaxTiles) + " tiles a nav mesh holds");
  int gridWidth = 0, gridHeight = 0;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gridWidth, &gridHeight);
  // Rounded up, so a part of a tile gets a whole one: 130 cells at 64 a tile make 3.
  g.tilesX = (gridWidth + cfg.tileSize - 1) / cfg.tileSize;
  g.tilesZ = (gridHeight + cfg.tileSize - 1) / cfg.tileSize;
  g.tileWorld = cfg.tileSize * cfg.cs;

  // Slopes decide walkability once; tiles then take the triangles that reach into them.
  g.areas.assign(triCount, 0);
  rcContext ctx(false);
  // Recast marks only the triangles flat enough and leaves the others alone, hence the zeros they
  // start from.
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.verts, g.vertexCount, g.tris.data(), triCount, g.areas.data());
  g.tileTriangles.resize(static_cast<size_t>(g.tilesX) * g.tilesZ);
  const float border = cfg.borderSize * cfg.cs;
  auto tileOf = [&](float v, float origin, int count) {
    // The border reaches past the level's edge, and a vertex can lie right on its far side; both
    // are held to the outermost tiles.
    return std::clamp(static_cast<int>(std::floor((v - origin) / g.tileWorld)), 0, count - 1);
  };
  for (int t = 0; t < triCount; ++t) {
    Vector3 lo(INFINITY), hi(-INFINITY);
    for (int k = 0; k < 3; ++k) {
      lo = glm::min(lo, level.vertices[g.tris[t * 3 + k]]);
      hi = glm::max(hi, level.vertices[g.tris[t * 3 + k]]);
    }
    // A triangle goes to every tile whose border it may touch, judged by its bounding box. With
    // tiles of 19.2 and a border of 1.5, one from 18 to 19 covers 16.5 to 20.5 and is listed in
    // tiles 0 and 1.
    for (int z = tileOf(lo.z - border, cfg.bmin[2], g.tilesZ); z <= tileOf(hi.z + border, cfg.bmin[2], g.tilesZ); ++z)
      for (int x = tileOf(lo.x - border, cfg.bmin[0], g.tilesX); x <= tileOf(hi.x + border, cfg.bmin[0], g.tilesX); ++x)
        g.tileTriangles[z * g.tilesX + x].push_back(t);
  }
  return g;
}

struct LayerData {
  unsigned char* data = nullptr;  // dtAlloc'd; the tile cache takes it over
  int size = 0;
};

// Rasterises one tile and packs its walkable layers. Touches nothing shared, so tiles build in parallel.
std::vector<LayerData> BuildTileLayers(const TileGrid& g, int tx, int tz, dtTileCacheCompressor& compressor) {
  const std::vector<int>& mine = g.tileTriangles[tz * g.tilesX + tx];
  std::vector<LayerData> out;
  // Nothing reaches into this tile, so it has no layers and no ground.
  if (mine.empty()) return out;
  rcConfig tile = g.cfg;
  const float border = tile.borderSize * tile.cs;
  // With tiles of 19.2 and a border of 1.5, tile 1 spans 17.7 to 39.9 from the level's edge. The
  // height range stays that of the whole level, so all tiles count their heights from the same
  // floor.
  tile.bmin[0] = g.cfg.bmin[0] + tx * g.tileWorld - border;
  tile.bmin[2] = g.cfg.bmin[2] + tz * g.tileWorld - border;
  tile.bmax[0] = g.cfg.bmin[0] + (tx + 1) * g.tileWorld + border;
  tile.bmax[2] = g.cfg.bmin[2] + (tz + 1) * g.tileWorld + border;
  std::vector<int> tris;
  std::vector<unsigned char> areas;
  for (int t : mine) {
    // The indices still count in the level's whole vertex array, which is passed to Recast as it
    // is.
    tris.insert(tris.end(), {g.tris[t * 3], g.tris[t * 3 + 1], g.tris[t * 3 + 2]});
    areas.push_back(g.areas[t]);
  }
  rcContext ctx(false);
  TileScratch s;
  if (!rcCreateHeightfield(&ctx, *s.solid, tile.width, tile.height, tile.bmin, tile.bmax, tile.cs, tile.ch) ||
      !rcRasterizeTriangles(&ctx, g.verts, g.vertexCount, tris.data(), areas.data(), static_cast<int>(mine.size()), *s.solid,
                            tile.walkableClimb))
    throw std::runtime_error("the level could not be rasterised");
  // This filter can make spans walkable, such as a low kerb, while the next two only take away:
  // ledges with too deep a drop, then places without headroom. It has to run before them.
  rcFilterLowHangingWalkableObstacles(&ctx, tile.walkableClimb, *s.solid);
  rcFilterLedgeSpans(&ctx, tile.walkableHeight, tile.walkableClimb, *s.solid);
  rcFilterWalkableLowHeightSpans(&ctx, tile.walkableHeight, *s.solid);
  if (!rcBuildCompactHeightfield(&ctx, tile.walkableHeight, tile.walkableClimb, *s.solid, *s.compact) ||
      !rcErodeWalkableArea(&ctx, tile.walkableRadius, *s.compact) ||
      !rcBuildHeightfieldLayers(&ctx, *s.compact, tile.borderSize, tile.walkableHeight, *s.layers))
    throw std::runtime_error("the walkable layers could not be built");
  // The cap matches the number of tiles the cache is set up for in Build.
  for (int i = 0; i < std::min(s.layers->nlayers, kMaxLayersPerTile); ++i) {
    const rcHeightfieldLayer& layer = s.layers->layers[i];
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = tx;
    // Detour calls the second ground axis y; here it is z.
    header.ty = tz;
    header.tlayer = i;
    std::memcpy(header.bmin, layer.bmin, sizeof(header.bmin));
    std::memcpy(header.bmax, layer.bmax, sizeof(header.bmax));
    // A layer leaves out the border, so it is as wide as `tileSize`, which the settings hold to
    // 200 at most and which fits a byte.
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    LayerData packed;
    if (dtStatusFailed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &packed.data, &packed.size))) {
      // The caller never sees `out` when this throws, so what was packed so far is freed here.
      for (LayerData& d : out) dtFree(d.data);
      throw std::runtime_error("a walkable layer could not be stored");
    }
    out.push_back(packed);
  }
  return out;
}

// Every tile's layers, built on a few threads that are all joined before this returns.
std::vector<std::vector<LayerData>> BuildAllLayers(const TileGrid& g, dtTileCacheCompressor& compressor) {
  // Sized before the threads start: each then writes only the slots of its own tiles and needs no
  // lock for them.
  std::vector<std::vector<LayerData>> layers(g.tileTriangles.size());
  std::atomic<size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto work = [&] {
    // The counter gives each tile to exactly one thread, and a slow tile does not hold up the
    // others.
    for (size_t i = next++; i < layers.size(); i = next++) {
      try {
        // Tiles are numbered row by row: with 3 across, index 7 is x 1, z 2. The compressor is
        // shared, which works because it has no state.
        layers[i] = BuildTileLayers(g, static_cast<int>(i % g.tilesX), static_cast<int>(i / g.tilesX), compressor);
      } catch (...) {
        // An exception that left a thread would end the program. The first is kept for the caller,
        // and the other tiles are still built.
        std::lock_guard<std::mutex> lock(failureLock);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  // The hardware count may be 0 when it is unknown, so at least one is taken.
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kBuildThreads);
  std::vector<std::thread> workers;
  // Starts at 1 because the calling thread works too: a count of 4 starts three more.
  for (unsigned i = 1; i < count; ++i) workers.emplace_back(work);
  work();
  for (std::thread& t : workers) t.join();
  if (failure) {
    // Nobody takes over the tiles that did succeed, so their data is freed before the failure goes
    // on.
    for (auto& tile : layers)
      for (LayerData& d : tile) dtFree(d.data);
    std::rethrow_exception(failure);
  }
  return layers;
}

}  // namespace

// What the tile cache is given pointers to. It has to stay in place and outlive the cache.
struct TiledNavMesh::Parts {
  ScratchAllocator allocator;
  PassThroughCompressor compressor;
  MarkWalkable process;
};

TiledNavMesh::TiledNavMesh() : parts_(std::make_unique<Parts>()) {}

TiledNavMesh::~TiledNavMesh() {
  // This body runs before the members are destroyed, so `parts_` is still there while the cache
  // goes.
  dtFreeTileCache(cache_);
  dtFreeNavMesh(mesh_);
}

std::unique_ptr<TiledNavMesh> TiledNavMesh::Build(const TriangleSoup& level, const NavSettings& settings) {
  // A level without triangles has no mesh and is no error; the failures below throw, and `nav`
  // then frees what was set up.
  if (level.indices.empty()) return nullptr;
  const TileGrid grid = Grid(level, settings);
  const rcConfig& cfg = grid.cfg;
  auto nav = std::unique_ptr<TiledNavMesh>(new TiledNavMesh());
  nav->settings_ = settings;

  dtTileCacheParams cacheParams{};
  std::memcpy(cacheParams.orig, cfg.bmin, sizeof(cacheParams.orig));
  cacheParams.cs = cfg.cs;
  cacheParams.ch = cfg.ch;
  cacheParams.width = cfg.tileSize;
  cacheParams.height = cfg.tileSize;
  // The cache takes these three in world units, not in the cells counted in `cfg`.
  cacheParams.walkableHeight = settings.agentHeight;
  cacheParams.walkableRadius = settings.agentRadius;
  cacheParams.walkableClimb = settings.agentMaxClimb;
  cacheParams.maxSimplificationError = cfg.maxSimplificationError;
  // Room for every layer of every tile: a level of 3 by 2 tiles gets 48.
  cacheParams.maxTiles = grid.tilesX * grid.tilesZ * kMaxLayersPerTile;
  cacheParams.maxObstacles = kMaxObstacles;
  nav->cache_ = dtAllocTileCache();
  if (!nav->cache_ || dtStatusFailed(nav->cache_->init(&cacheParams, &nav->parts_->allocator, &nav->parts_->compressor,
                                                       &nav->parts_->process)))
    throw std::runtime_error("the tile cache could not be set up");

  dtNavMeshParams meshParams{};
  std::memcpy(meshParams.orig, cfg.bmin, sizeof(meshParams.orig));
  meshParams.tileWidth = grid.tileWorld;
  meshParams.tileHeight = grid.tileWorld;
  // Detour's 32-bit references share their bits between tile, polygon and a counter that needs at
  // least 10, which leaves 22. For 48 layers, 6 bits give 64 tiles of up to 65536 polygons; at the
  // cap of 14 bits, a tile still has 256.
  const int tileBits = std::min(NextPow2Log2(static_cast<unsigned>(cacheParams.maxTiles)), 14);
  meshParams.maxTiles = 1 << tileBits;
  meshParams.maxPolys = 1 << (22 - tileBits);
  nav->mesh_ = dtAllocNavMesh();
  if (!nav->mesh_ || dtStatusFailed(nav->mesh_->init(&meshParams))) throw std::runtime_error("the nav mesh could not be set up");

  // In tile order, whichever thread built them, so that every build comes out the same.
  std::vector<std::vector<LayerData>> layers = BuildAllLayers(grid, nav->parts_->compressor);
  bool full = false;
  // The cache owns a layer's data only once it has accepted it. After the first refusal the
  // remaining layers are no longer offered but freed here, and the build fails below.
  for (auto& tile : layers)
    for (LayerData& d : tile)
      if (full || dtStatusFailed(nav->cache_->addTile(d.data, d.size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
        dtFree(d.data);
        full = true;
      }
  if (full) throw std::runtime_error("the tile cache is full");
  // Runs on this thread alone, as all tile builds share the one scratch allocator.
  for (int tz = 0; tz < grid.tilesZ; ++tz)
    for (int tx = 0; tx < grid.tilesX; ++tx) nav->cache_->buildNavMeshTilesAt(tx, tz, nav->mesh_);
  return nav;
}

dtObstacleRef TiledNavMesh::Added(dtStatus status, dtObstacleRef ref) {
  if (dtStatusFailed(status)) {
    // The caller gets 0, which Remove ignores, and nothing is queued.
    Log::Warning("navigation: no room for another obstacle");
    return 0;
  }
  pending_ = true;
  return ref;
}

dtObstacleRef TiledNavMesh::AddBox(const Vector3& center, const Vector3& halfExtents, float yawDegrees) {
  const float r = settings_.agentRadius;
  const float c[3] = {center.x, center.y, center.z};
  // Widened sideways by the agent's radius, as the mesh is walked by the agents' centres: half
  // extents of 1 become 1.5 for a radius of 0.5. The height stays as it is.
  const float h[3] = {halfExtents.x + r, halfExtents.y, halfExtents.z + r};
  dtObstacleRef ref = 0;
  // Detour's yaw turns +Z towards +X, as ours does.
  const dtStatus status = cache_->addBoxObstacle(c, h, glm::radians(yawDegrees), &ref);
  return Added(status, ref);
}

dtObstacleRef TiledNavMesh::AddCylinder(const Vector3& bottom, float radius, float height) {
  const float p[3] = {bottom.x, bottom.y, bottom.z};
  dtObstacleRef ref = 0;
  const dtStatus status = cache_->addObstacle(p, radius + settings_.agentRadius, height, &ref);
  return Added(status, ref);
}

void TiledNavMesh::Remove(dtObstacleRef obstacle) {
  // A reference of 0 stands for an obstacle that was never added.
  if (obstacle && dtStatusSucceed(cache_->removeObstacle(obstacle))) pending_ = true;
}

bool TiledNavMesh::Update() {
  if (!pending_) return false;
  pending_ = false;
  bool upToDate = false;
  // Detour rebuilds at most one tile a call, so it is called until nothing is left, and the mesh
  // is complete on return. A failure ends the loop, which might otherwise never finish.
  while (!upToDate)
    if (dtStatusFailed(cache_->update(0, mesh_, &upToDate))) break;
  // True tells the caller that tiles may have changed, so that paths over them are planned again.
  return true;
}

}  // namespace zudav
