#include "Platform/Navigation/TiledNavMesh.h"

#include <cmath>
#include <cstring>
#include <vector>

#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include "Platform/Core/Log.h"

namespace zudav {
namespace {

constexpr int kMaxLayersPerTile = 8;
constexpr int kMaxObstacles = 256;
constexpr unsigned short kWalkableFlag = 1;

// The layers are kept as they are: memory is not short, and every rebuild saves the unpacking.
struct PassThroughCompressor : dtTileCacheCompressor {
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

int NextPow2Log2(unsigned v) {
  int bits = 0;
  while ((1u << bits) < v) ++bits;
  return bits;
}

}  // namespace

struct TiledNavMesh::Parts {
  dtTileCacheAlloc allocator;
  PassThroughCompressor compressor;
  MarkWalkable process;
};

TiledNavMesh::TiledNavMesh() : parts_(std::make_unique<Parts>()) {}

TiledNavMesh::~TiledNavMesh() {
  dtFreeTileCache(cache_);
  dtFreeNavMesh(mesh_);
}

std::unique_ptr<TiledNavMesh> TiledNavMesh::Build(const TriangleSoup& level, const NavSettings& settings) {
  if (level.indices.empty()) return nullptr;
  const float* verts = &level.vertices[0].x;
  const int vertexCount = static_cast<int>(level.vertices.size());
  const int* tris = reinterpret_cast<const int*>(level.indices.data());
  const int triCount = static_cast<int>(level.indices.size() / 3);

  rcConfig cfg{};
  cfg.cs = settings.cell();
  cfg.ch = settings.cellUp();
  cfg.walkableSlopeAngle = settings.agentMaxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  cfg.tileSize = settings.tileSize;
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.width;
  rcCalcBounds(verts, vertexCount, cfg.bmin, cfg.bmax);
  int gridWidth = 0, gridHeight = 0;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gridWidth, &gridHeight);
  const int tilesX = (gridWidth + cfg.tileSize - 1) / cfg.tileSize;
  const int tilesZ = (gridHeight + cfg.tileSize - 1) / cfg.tileSize;
  const float tileWorld = cfg.tileSize * cfg.cs;

  auto nav = std::unique_ptr<TiledNavMesh>(new TiledNavMesh());
  nav->settings_ = settings;

  dtTileCacheParams cacheParams{};
  std::memcpy(cacheParams.orig, cfg.bmin, sizeof(cacheParams.orig));
  cacheParams.cs = cfg.cs;
  cacheParams.ch = cfg.ch;
  cacheParams.width = cfg.tileSize;
  cacheParams.height = cfg.tileSize;
  cacheParams.walkableHeight = settings.agentHeight;
  cacheParams.walkableRadius = settings.agentRadius;
  cacheParams.walkableClimb = settings.agentMaxClimb;
  cacheParams.maxSimplificationError = cfg.maxSimplificationError;
  cacheParams.maxTiles = tilesX * tilesZ * kMaxLayersPerTile;
  cacheParams.maxObstacles = kMaxObstacles;
  nav->cache_ = dtAllocTileCache();
  if (!nav->cache_ || dtStatusFailed(nav->cache_->init(&cacheParams, &nav->parts_->allocator, &nav->parts_->compressor,
                                                       &nav->parts_->process)))
    throw std::runtime_error("the tile cache could not be set up");

  dtNavMeshParams meshParams{};
  std::memcpy(meshParams.orig, cfg.bmin, sizeof(meshParams.orig));
  meshParams.tileWidth = tileWorld;
  meshParams.tileHeight = tileWorld;
  const int tileBits = std::min(NextPow2Log2(static_cast<unsigned>(cacheParams.maxTiles)), 14);
  meshParams.maxTiles = 1 << tileBits;
  meshParams.maxPolys = 1 << (22 - tileBits);
  nav->mesh_ = dtAllocNavMesh();
  if (!nav->mesh_ || dtStatusFailed(nav->mesh_->init(&meshParams))) throw std::runtime_error("the nav mesh could not be set up");

  // Slopes decide walkability once; tiles then take the triangles that reach into them.
  std::vector<unsigned char> areas(triCount, 0);
  rcContext ctx(false);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, vertexCount, tris, triCount, areas.data());
  std::vector<std::vector<int>> tileTris(static_cast<size_t>(tilesX) * tilesZ);
  const float border = cfg.borderSize * cfg.cs;
  for (int t = 0; t < triCount; ++t) {
    Vector3 lo(INFINITY), hi(-INFINITY);
    for (int k = 0; k < 3; ++k) {
      lo = glm::min(lo, level.vertices[tris[t * 3 + k]]);
      hi = glm::max(hi, level.vertices[tris[t * 3 + k]]);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor((lo.x - border - cfg.bmin[0]) / tileWorld)));
    const int x1 = std::min(tilesX - 1, static_cast<int>(std::floor((hi.x + border - cfg.bmin[0]) / tileWorld)));
    const int z0 = std::max(0, static_cast<int>(std::floor((lo.z - border - cfg.bmin[2]) / tileWorld)));
    const int z1 = std::min(tilesZ - 1, static_cast<int>(std::floor((hi.z + border - cfg.bmin[2]) / tileWorld)));
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) tileTris[z * tilesX + x].push_back(t);
  }

  std::vector<int> chunk;
  std::vector<unsigned char> chunkAreas;
  for (int tz = 0; tz < tilesZ; ++tz) {
    for (int tx = 0; tx < tilesX; ++tx) {
      const std::vector<int>& mine = tileTris[tz * tilesX + tx];
      if (mine.empty()) continue;
      rcConfig tile = cfg;
      tile.bmin[0] = cfg.bmin[0] + tx * tileWorld - border;
      tile.bmin[2] = cfg.bmin[2] + tz * tileWorld - border;
      tile.bmax[0] = cfg.bmin[0] + (tx + 1) * tileWorld + border;
      tile.bmax[2] = cfg.bmin[2] + (tz + 1) * tileWorld + border;
      chunk.clear();
      chunkAreas.clear();
      for (int t : mine) {
        chunk.insert(chunk.end(), {tris[t * 3], tris[t * 3 + 1], tris[t * 3 + 2]});
        chunkAreas.push_back(areas[t]);
      }
      TileScratch s;
      if (!rcCreateHeightfield(&ctx, *s.solid, tile.width, tile.height, tile.bmin, tile.bmax, tile.cs, tile.ch) ||
          !rcRasterizeTriangles(&ctx, verts, vertexCount, chunk.data(), chunkAreas.data(), static_cast<int>(mine.size()), *s.solid,
                                tile.walkableClimb))
        throw std::runtime_error("the level could not be rasterised");
      rcFilterLowHangingWalkableObstacles(&ctx, tile.walkableClimb, *s.solid);
      rcFilterLedgeSpans(&ctx, tile.walkableHeight, tile.walkableClimb, *s.solid);
      rcFilterWalkableLowHeightSpans(&ctx, tile.walkableHeight, *s.solid);
      if (!rcBuildCompactHeightfield(&ctx, tile.walkableHeight, tile.walkableClimb, *s.solid, *s.compact) ||
          !rcErodeWalkableArea(&ctx, tile.walkableRadius, *s.compact) ||
          !rcBuildHeightfieldLayers(&ctx, *s.compact, tile.borderSize, tile.walkableHeight, *s.layers))
        throw std::runtime_error("the walkable layers could not be built");
      for (int i = 0; i < std::min(s.layers->nlayers, kMaxLayersPerTile); ++i) {
        const rcHeightfieldLayer& layer = s.layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = tz;
        header.tlayer = i;
        std::memcpy(header.bmin, layer.bmin, sizeof(header.bmin));
        std::memcpy(header.bmax, layer.bmax, sizeof(header.bmax));
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(&nav->parts_->compressor, &header, layer.heights, layer.areas, layer.cons, &data, &size)))
          throw std::runtime_error("a walkable layer could not be stored");
        if (dtStatusFailed(nav->cache_->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
          dtFree(data);
          throw std::runtime_error("the tile cache is full");
        }
      }
    }
  }
  for (int tz = 0; tz < tilesZ; ++tz)
    for (int tx = 0; tx < tilesX; ++tx) nav->cache_->buildNavMeshTilesAt(tx, tz, nav->mesh_);
  return nav;
}

dtObstacleRef TiledNavMesh::Added(dtStatus status, dtObstacleRef ref) {
  if (dtStatusFailed(status)) {
    Log::Warning("navigation: no room for another obstacle");
    return 0;
  }
  pending_ = true;
  return ref;
}

dtObstacleRef TiledNavMesh::AddBox(const Vector3& center, const Vector3& halfExtents, float yawDegrees) {
  const float r = settings_.agentRadius;
  const float c[3] = {center.x, center.y, center.z};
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
  if (obstacle && dtStatusSucceed(cache_->removeObstacle(obstacle))) pending_ = true;
}

bool TiledNavMesh::Update() {
  if (!pending_) return false;
  pending_ = false;
  bool upToDate = false;
  while (!upToDate)
    if (dtStatusFailed(cache_->update(0, mesh_, &upToDate))) break;
  return true;
}

}  // namespace zudav
