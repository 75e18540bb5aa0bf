/*
 * Turns a Frame into OpenGL calls. Draw first presents the frame before, then for each camera
 * clears, draws meshes, sky and sprites and runs the image passes, and lays the UI over the
 * result. Programs, meshes, textures and offscreen images are made on first use and kept; mesh and
 * texture uploads are found by the asset's address and dropped by Collect once the asset is gone.
 * Sprites and UI share the quad buffers and the scratch lists, so one must be drawn before the
 * other is gathered. A current OpenGL context is needed from construction to destruction.
 */
#include "Platform/Render/GlDevice.h"

#include <algorithm>
#include <stdexcept>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Render/FontAtlas.h"

namespace zudav {
namespace {
// Drop uploads of assets that are gone this often (in frames).
constexpr uint64_t kCollectEvery = 120;

Color Opaque(const Color& c) { return Color(Vector3(c), 1); }

// What Ring.vert draws: its segments' two triangles each.
constexpr GLsizei kRingVertices = 32 * 6;
}  // namespace

GlDevice::GlDevice(std::function<void()> present) : present_(std::move(present)) {
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter wants mipmaps, and without them the texture would be incomplete
  // when no sampler object is bound.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);

  // A bound sampler object overrides the texture's own filter and wrapping, so one upload serves
  // both looks: blocky and repeating in the world, smooth and clamped in the UI. TextureOf and
  // FontTexture set no filters and rely on this.
  glGenSamplers(1, &worldSampler_);
  glSamplerParameteri(worldSampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glSamplerParameteri(worldSampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(worldSampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glSamplerParameteri(worldSampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glGenSamplers(1, &uiSampler_);
  glSamplerParameteri(uiSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(uiSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(uiSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(uiSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  // The core profile draws nothing without a vertex array bound, even when the shader takes no
  // attributes; this empty one serves the full-screen and ring draws.
  glGenVertexArrays(1, &emptyVao_);
  glGenVertexArrays(1, &quadVao_);
  glGenBuffers(1, &quadVbo_);
  glGenBuffers(1, &quadIbo_);
  // The vertex array records the element buffer bound while it is bound itself, so DrawQuads only
  // has to bind quadVao_ to reach quadIbo_.
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, color)));
  glBindVertexArray(0);

  glFrontFace(GL_CW);  // the world's fronts run clockwise
  glCullFace(GL_BACK);
  // The blend function is set once here; the drawing methods only switch blending on and off.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

GlDevice::~GlDevice() {
  for (auto& [key, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  for (auto& [key, t] : textures_) glDeleteTextures(1, &t.id);
  // OpenGL ignores the name 0 in these calls, so images that were never given storage need no
  // test.
  auto release = [](Image& i) {
    glDeleteFramebuffers(1, &i.fbo);
    glDeleteTextures(1, &i.color);
    glDeleteRenderbuffers(1, &i.depth);
  };
  for (Image& i : images_) release(i);
  release(scaledDown_);
  glDeleteTextures(1, &white_);
  glDeleteTextures(1, &font_);
  glDeleteSamplers(1, &worldSampler_);
  glDeleteSamplers(1, &uiSampler_);
  glDeleteVertexArrays(1, &quadVao_);
  glDeleteVertexArrays(1, &emptyVao_);
  glDeleteBuffers(1, &quadVbo_);
  glDeleteBuffers(1, &quadIbo_);
}

// ---- resources -------------------------------------------------------------------------------

GlProgram* GlDevice::Program(const std::string& vertexFile, const std::string& fragmentFile, bool graded,
                             const std::map<std::string, int>& constants) {
  // Everything that changes the compiled text is part of the key. Copy.frag behind
  // FullScreen.vert, graded and with a constant N of 3, gives
  // "FullScreen.vert|Copy.frag|graded|N=3" and the defines "GRADED" and "N 3". The map's sorted
  // order gives equal constants equal keys, and each new value of a constant compiles another
  // program.
  std::string key = vertexFile + "|" + fragmentFile + (graded ? "|graded" : "");
  std::vector<std::string> defines;
  if (graded) defines.push_back("GRADED");
  for (const auto& [name, value] : constants) {
    key += "|" + name + "=" + std::to_string(value);
    defines.push_back(name + " " + std::to_string(value));
  }
  auto it = programs_.find(key);
  if (it != programs_.end()) return it->second.get();
  std::unique_ptr<GlProgram> program;
  try {
    program = GlProgram::Load(vertexFile, fragmentFile, defines);
  } catch (const std::exception& e) {
    Log::Error(e.what());  // once: the failure is remembered as an empty entry
  }
  // The result is null when loading failed, now and on later calls with the same key, so callers
  // have to test it.
  return programs_.emplace(key, std::move(program)).first->second.get();
}

GlProgram* GlDevice::SurfaceProgram(const std::string& shader, bool graded) {
  // This second cache spares the file lookup and the longer key for each mesh drawn. Its pointers
  // are borrowed from programs_, which keeps what it holds as long as the device lives.
  auto [it, added] = surfacePrograms_.try_emplace(shader + (graded ? "|graded" : ""), nullptr);
  if (!added) return it->second;
  const std::string vertex = Assets::Exists("Shaders/" + shader + ".vert") ? shader + ".vert" : "Unlit.vert";
  GlProgram* p = Program(vertex, shader + ".frag", graded);
  // A shader that does not load falls back to the unlit pair, and that result is cached under the
  // shader's own name. It is null only if the unlit pair fails too.
  return it->second = p ? p : Program("Unlit.vert", "Unlit.frag", graded);
}

GlProgram* GlDevice::PassProgram(const ImageOp& op) {
  const bool graded = op.grading.has_value();
  const std::string vertex = op.over ? "Ring.vert" : "FullScreen.vert";
  // The material's integers are compiled in as constants. If the shader fails, the plain copy
  // takes its place, so that later passes still find an image at the destination.
  if (GlProgram* p = Program(vertex, op.material.shader + ".frag", graded, op.material.ints)) return p;
  return Program(vertex, "Copy.frag", graded);
}

void GlDevice::SetGrading(GlProgram& program, const std::optional<ColorGrading>& grading, Vector2 size) const {
  if (!grading) return;
  // Exposure and contrast fold into one scale and offset.
  program.Set("u_Scale", grading->exposure * grading->contrast);
  // Contrast about mid grey is (c * exposure - 0.5) * contrast + 0.5, which is c * scale + offset.
  // Exposure 1.2 and contrast 1.5 give scale 1.8 and offset -0.25, so 0.5 becomes 0.65 either way.
  program.Set("u_Offset", 0.5f * (1 - grading->contrast));
  program.Set("u_Saturation", grading->saturation);
  program.Set("u_Tint", grading->tint);
  program.Set("u_Vignette", grading->vignette);
  // Size is that of the picture being written, not of its source, and must not be zero.
  program.Set("u_InverseScreenSize", 1.0f / size);
}

const GlDevice::GpuMesh& GlDevice::Upload(const std::shared_ptr<Mesh>& mesh) {
  GpuMesh& m = meshes_[mesh.get()];
  // An address can be reused by a new mesh after the old one died; the expired owner reveals that,
  // and the old GL names are filled with the new data. A living mesh is not uploaded again, so
  // later edits to its vertices do not show.
  if (m.vao && !m.owner.expired()) return m;
  if (!m.vao) {
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
  }
  m.owner = mesh;
  m.count = static_cast<GLsizei>(mesh->indices.size());
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, mesh->vertices.size() * sizeof(MeshVertex), mesh->vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh->indices.size() * sizeof(uint32_t), mesh->indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  // Unbinding keeps later element buffer bindings from being recorded in this mesh's vertex array.
  glBindVertexArray(0);
  return m;
}

GLuint GlDevice::TextureOf(const std::shared_ptr<Texture>& texture) {
  // White leaves the colour it is multiplied with unchanged, so untextured surfaces need no shader
  // of their own.
  if (!texture) return white_;
  GpuTexture& t = textures_[texture.get()];
  if (t.id && !t.owner.expired()) return t.id;
  if (!t.id) glGenTextures(1, &t.id);
  t.owner = texture;
  // The asset holds the top row first; OpenGL's first row is the bottom one.
  const size_t row = size_t(texture->width) * 4;
  std::vector<uint8_t> flipped(texture->pixels.size());
  // In a texture three rows high, row 0 goes to row 2, row 1 stays and row 2 goes to row 0.
  for (int y = 0; y < texture->height; ++y)
    std::copy_n(texture->pixels.data() + row * y, row, flipped.data() + row * (texture->height - 1 - y));
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  return t.id;
}

GLuint GlDevice::FontTexture(const FontAtlas& font) {
  if (!font_) glGenTextures(1, &font_);
  // DrawUi asks once per glyph quad, but the whole atlas is uploaded only when its revision has
  // moved. Allocating anew each time also covers an atlas that has grown taller.
  if (fontRevision_ != font.revision()) {
    fontRevision_ = font.revision();
    glBindTexture(GL_TEXTURE_2D, font_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font.width(), font.height(), 0, GL_RED, GL_UNSIGNED_BYTE, font.pixels().data());
  }
  return font_;
}

GlDevice::Image& GlDevice::ImageOf(int id, int width, int height) {
  // Growing the list may move the images, so a reference from an earlier call must not be used
  // after a call with a higher id.
  if (images_.size() <= size_t(id)) images_.resize(id + 1);
  return Fit(images_[id], width, height);
}

GlDevice::Image& GlDevice::Fit(Image& i, int width, int height) {
  // An image keeps its contents only while the size asked for stays the same; another size
  // allocates new storage and the picture is lost. Making storage also leaves this framebuffer
  // bound, so callers bind their target afterwards.
  if (i.fbo && i.width == width && i.height == height) return i;
  if (!i.fbo) {
    glGenFramebuffers(1, &i.fbo);
    glGenTextures(1, &i.color);
    glGenRenderbuffers(1, &i.depth);
  }
  i.width = width;
  i.height = height;
  glBindTexture(GL_TEXTURE_2D, i.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Passes read these images pixel for pixel; nearest sampling costs a software rasteriser a
  // quarter of linear's taps (the chase look's grading pass went from 12 to 7 ms a frame).
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindRenderbuffer(GL_RENDERBUFFER, i.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, i.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, i.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, i.depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("an offscreen image of " + std::to_string(width) + "x" + std::to_string(height) +
                             " cannot be drawn into");
  return i;
}

// Entries are freed only when their owner has expired. Draw calls this before it issues any draw,
// so nothing of the current frame is referring to them yet. Offscreen images are not touched and
// live as long as the device.
void GlDevice::Collect() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.owner.expired()) {
      glDeleteVertexArrays(1, &it->second.vao);
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ibo);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.owner.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

// ---- drawing ---------------------------------------------------------------------------------

void GlDevice::Draw(const Frame& frame) {
  // The last frame is shown only now, after this one's game work and culling ran while the
  // rasteriser's threads finished it (one frame of latency for a frame's worth of overlap).
  PresentPending();
  if (frame.width <= 0 || frame.height <= 0) return;  // a minimised window: nothing to draw into
  if (++frames_ % kCollectEvery == 0) Collect();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, frame.width, frame.height);
  // Meshes, sky and sprites are graded at this size, so it must be set before the first
  // DrawCamera.
  screen_ = Vector2(frame.width, frame.height);
  // Otherwise each camera does its own clearing; with none, the UI would be drawn over whatever
  // the back buffer held.
  if (frame.cameras.empty()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (const CameraFrame& camera : frame.cameras) DrawCamera(camera, frame.width, frame.height);
  DrawUi(frame);
  glBindVertexArray(0);
  // The pixels are read once the UI is drawn and before the frame is presented, since a back
  // buffer's contents are undefined after a swap.
  if (captureNext_) {
    captureNext_ = false;
    captured_ = {frame.width, frame.height, ReadPixels(frame.width, frame.height)};
  }
  glFlush();  // the rasteriser starts on this frame now
  pending_ = true;
}

void GlDevice::PresentPending() {
  // The flag is cleared even without a callback, so each drawn frame is presented at most once.
  if (pending_ && present_) present_();
  pending_ = false;
}

namespace {
// The camera draws into an offscreen image only when a pass reads its whole image or the picture
// shown is another: else it draws onto the screen, and a pass reading it at a smaller size reads
// a scaled-down copy (a pass over the outskirts then costs only its own pixels).
bool DrawsOffscreen(const CameraFrame& camera, int width, int height) {
  if (camera.output != 0) return true;
  // On a 1920 x 1080 screen a pass of 480 x 270 reading image 0 leaves the camera on the screen,
  // whereas one of 1920 x 1080 needs the image as a texture and moves it offscreen.
  for (const ImageOp& op : camera.imageOps)
    if (op.source == 0 && op.width >= width && op.height >= height) return true;
  return false;
}
}  // namespace

void GlDevice::DrawCamera(const CameraFrame& camera, int width, int height) {
  const bool offscreen = DrawsOffscreen(camera, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, offscreen ? ImageOf(0, width, height).fbo : 0);
  glViewport(0, 0, width, height);
  // Clearing obeys the depth mask, so with writes switched off the old depths would survive.
  glDepthMask(GL_TRUE);
  // The background colour is used when the camera asks for it, when there is no skybox and when
  // geometry hides the sky. Where the sky is drawn, it paints each pixel left open, so clearing
  // the colour is skipped.
  const bool sky = camera.clear == CameraClear::Skybox && camera.skybox && !camera.skyHidden;
  const Color bg = camera.background;
  glClearColor(bg.x, bg.y, bg.z, 1);
  glClear(GL_DEPTH_BUFFER_BIT | (sky ? 0 : GL_COLOR_BUFFER_BIT));
  DrawMeshes(camera);
  // After the solid geometry, at the far plane: only the pixels nothing covers pay for the sky.
  if (sky) DrawSky(camera);
  DrawSprites(camera);
  DrawPasses(camera, offscreen, width, height);
}

// No vertex data is supplied, so the vertex shader has to make its positions from the vertex
// index: 3 for a triangle over the whole target, kRingVertices for the ring. Sampler 0 means the
// texture's own filter. Depth testing, blending, viewport and target are the caller's to set.
void GlDevice::DrawFullScreen(GlProgram& program, GLuint sourceTexture, GLsizei vertices, GLuint sampler) {
  program.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, sourceTexture);
  glBindSampler(0, sampler);
  program.Set("_MainTex", 0);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, vertices);
}

void GlDevice::DrawSky(const CameraFrame& camera) {
  GlProgram* p = Program("FullScreen.vert", "Skybox.frag", camera.grading.has_value());
  if (!p) return;
  glEnable(GL_DEPTH_TEST);
  // The depth buffer was cleared to 1 and the sky lies at exactly that depth, so a strict
  // less-than test would reject it everywhere.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  p->Use();
  SetGrading(*p, camera.grading, screen_);
  p->Set("u_InverseViewProjection", glm::inverse(camera.projection * camera.view));
  p->Set("_Color", camera.skybox->color);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, TextureOf(camera.skybox->mainTexture));
  // The smooth sampler is used here because the world's nearest one would show the sky's texels as
  // blocks.
  glBindSampler(0, uiSampler_);
  p->Set("_MainTex", 0);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
}

namespace {
void SetCameraUniforms(GlProgram& p, const CameraFrame& camera) {
  p.Set("u_ViewProjection", camera.projection * camera.view);
  p.Set("u_CameraPosition", camera.position);
  p.Set("u_FogColor", camera.fogColor);
  // Density 0 stands for fog switched off, so the shaders need no separate flag.
  p.Set("u_FogDensity", camera.fog ? camera.fogDensity : 0.0f);
  p.Set("_MainTex", 0);
}
void SetMaterialUniforms(GlProgram& p, const Material& m) {
  p.Set("_Color", m.color);
  for (const auto& [name, value] : m.floats) p.Set(name, value);
  for (const auto& [name, value] : m.ints) p.Set(name, value);
}
}  // namespace

void GlDevice::DrawMeshes(const CameraFrame& camera) {
  // Static, so that its address stays the same and the comparison of material pointers below also
  // groups meshes without a material.
  static const Material plain;
  struct Item {
    const MeshDraw* draw;
    const Material* material;
    GlProgram* program;
    float distance;
  };
  std::vector<Item> items;
  items.reserve(camera.meshes.size());
  for (const MeshDraw& d : camera.meshes) {
    const Material* m = d.material ? d.material : &plain;
    const Vector3 centre = d.mesh->bounds.Transformed(d.model).center();
    // A mesh whose shader and fallback both failed is left out.
    if (GlProgram* p = SurfaceProgram(m->shader, camera.grading.has_value())) items.push_back({&d, m, p, glm::distance(centre, camera.position)});
  }
  // Few changes of program; within one, near to far, so that the depth test spares the pixels
  // behind (filling pixels is what costs most on a software rasteriser).
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    // Programs are ordered by address, which means nothing but puts equal ones together. Meshes at
    // distances 9, 2 and 5 with programs A, B and A come out as A5, A9 and B2, or with B2 first.
    return a.program != b.program ? a.program < b.program : a.distance < b.distance;
  });
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, worldSampler_);
  GlProgram* program = nullptr;
  const Material* material = nullptr;
  for (const Item& item : items) {
    if (item.program != program) {
      program = item.program;
      program->Use();
      SetCameraUniforms(*program, camera);
      SetGrading(*program, camera.grading, screen_);
      // Uniform values belong to a program, so the same material has to be set again after a
      // change of program.
      material = nullptr;
    }
    if (item.material != material) {
      material = item.material;
      SetMaterialUniforms(*program, *material);
      program->Set("u_Ambient", material->ambient ? Opaque(camera.ambient) : Color(1));
      glBindTexture(GL_TEXTURE_2D, TextureOf(material->mainTexture));
    }
    program->Set("u_Model", item.draw->model);
    // Upload unbinds the vertex array when it has to fill one, so the binding comes after it.
    const GpuMesh& mesh = Upload(item.draw->mesh);
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
  }
}

// Expects four vertices a quad, runs that index those quads in order, and the program already in
// use. The depth mask and blending are left as the last run set them, which is why callers turn
// depth writes back on.
void GlDevice::DrawQuads(const std::vector<QuadVertex>& vertices, const std::vector<QuadRun>& runs, GlProgram& program) {
  if (vertices.empty()) return;
  const size_t quads = vertices.size() / 4;
  glBindVertexArray(quadVao_);
  if (quads > quadCapacity_) {
    // The capacity at least doubles, so a slowly growing count does not rebuild the indices each
    // frame: from 100, a need of 120 gives 200 and a need of 500 gives 500.
    quadCapacity_ = std::max(quads, quadCapacity_ * 2);
    std::vector<uint32_t> indices;
    indices.reserve(quadCapacity_ * 6);
    // The index pattern depends only on the quad's number, so it is kept between frames: quad 2
    // gets 8, 9, 10 and 8, 10, 11.
    for (uint32_t q = 0; q < quadCapacity_; ++q)
      for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
  }
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(QuadVertex), vertices.data(), GL_STREAM_DRAW);
  for (const QuadRun& run : runs) {
    glBindTexture(GL_TEXTURE_2D, run.texture);
    glDepthMask(run.opaque ? GL_TRUE : GL_FALSE);
    if (run.opaque) glDisable(GL_BLEND);
    else glEnable(GL_BLEND);
    program.Set("u_Glyphs", run.glyphs ? 1 : 0);
    // The offset is in bytes: a run starting at quad 3 skips 18 indices, which is 72 bytes.
    glDrawElements(GL_TRIANGLES, GLsizei(run.count * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(run.first * 6 * sizeof(uint32_t)));
  }
}

namespace {
// The two overloads let AppendQuad take both world corners and flat UI corners, the latter at z =
// 0.
Vector3 InSpace(const Vector3& p) { return p; }
Vector3 InSpace(const Vector2& p) { return Vector3(p, 0); }

// Corners bottom left, top left, top right, bottom right; uv: bottom left, then top right.
template <class V, class P>
void AppendQuad(std::vector<V>& vertices, const std::array<P, 4>& corners, const Vector4& uv, const Color& color) {
  // A uv of (0, 0, 0.5, 1) gives (0, 0), (0, 1), (0.5, 1) and (0.5, 0), in the order of the
  // corners.
  const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
  for (int c = 0; c < 4; ++c) vertices.push_back({InSpace(corners[c]), uvs[c], color});
}

template <class Run>
void AddToRuns(std::vector<Run>& runs, size_t quad, GLuint texture, bool opaque, bool glyphs) {
  // Only the last run is extended, because joining an earlier one would change the drawing order.
  // Textures A, A, B, A make three runs: quads 0 to 1, quad 2 and quad 3. Quads must be passed
  // with consecutive numbers.
  if (!runs.empty() && runs.back().texture == texture && runs.back().opaque == opaque && runs.back().glyphs == glyphs) {
    ++runs.back().count;
    return;
  }
  runs.push_back({quad, 1, texture, opaque, glyphs});
}
}  // namespace

void GlDevice::DrawSprites(const CameraFrame& camera) {
  if (camera.sprites.empty()) return;
  GlProgram* p = Program("Sprite.vert", "Sprite.frag", camera.grading.has_value());
  if (!p) return;
  auto& vertices = quadScratch_;
  auto& runs = runScratch_;
  vertices.clear();
  runs.clear();
  // Vertices are gathered in the order given, and missing textures are uploaded here, before the
  // state for drawing is set.
  for (size_t i = 0; i < camera.sprites.size(); ++i) {
    const SpriteDraw& s = camera.sprites[i];
    AppendQuad(vertices, s.corners, s.uv, s.color);
    // Faded sprites leave what is behind them visible, so they must not hide it from later ones.
    AddToRuns(runs, i, TextureOf(s.texture), s.color.w >= 0.999f, false);
  }
  // Meshes in front still hide sprites. The comparison is the less-or-equal that DrawMeshes set,
  // so a later sprite at the same depth draws over an earlier one.
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  p->Use();
  SetCameraUniforms(*p, camera);
  SetGrading(*p, camera.grading, screen_);
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, worldSampler_);
  DrawQuads(vertices, runs, *p);
  // DrawQuads leaves depth writes off after a faded sprite.
  glDepthMask(GL_TRUE);
}

void GlDevice::DrawPasses(const CameraFrame& camera, bool offscreen, int width, int height) {
  // Without passes a camera on the screen is finished, but an offscreen one still has to be
  // brought there.
  if (camera.imageOps.empty() && !offscreen) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // The pass that makes the whole output draws straight onto the screen: a full-screen copy saved.
  const ImageOp* last = nullptr;
  // Looks for the final pass that writes the output image. If that pass blends over its
  // destination, it needs the picture already there, so nothing is redirected and the finished
  // image is copied at the end.
  if (offscreen)
    for (const ImageOp& op : camera.imageOps)
      if (op.destination == camera.output) last = op.over ? nullptr : &op;
  for (const ImageOp& op : camera.imageOps) {
    GlProgram* p = PassProgram(op);
    if (!p) continue;
    GLuint source;
    bool smaller = false;  // than the image written: sampled smoothly, not in blocks
    if (op.source == 0 && !offscreen) {
      // The camera's image is the screen: the pass reads a copy scaled down to its own size (a
      // plain copy is that copy).
      const bool copying = op.material.shader == "Copy" && !op.grading;
      // A plain copy is blitted right into its destination. Other passes read from scaledDown_,
      // which is kept apart so that no numbered image is overwritten.
      Image& copy = copying ? ImageOf(op.destination, op.width, op.height) : Fit(scaledDown_, op.width, op.height);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy.fbo);
      // Going from 1920 x 1080 to 480 x 270, nearest filtering takes one pixel of each 4 x 4
      // block.
      glBlitFramebuffer(0, 0, width, height, 0, 0, op.width, op.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      if (copying) continue;
      source = copy.color;
    } else {
      // An image is read at the size it was written at.
      const bool written = size_t(op.source) < images_.size() && images_[op.source].fbo;
      // An existing image is taken as it is, since asking for it at another size would discard its
      // picture.
      const Image& from = written ? images_[op.source] : ImageOf(op.source, width, height);
      // The texture name is copied out because ImageOf below may move the images.
      source = from.color;
      // A 480 x 270 source for a 1920 x 1080 pass gets the linear sampler; equal or larger sources
      // keep nearest.
      smaller = from.width < op.width || from.height < op.height;
    }
    const bool onScreen = &op == last || (op.destination == 0 && !offscreen);
    // Binds both the reading and the drawing target again, which the blit above had split.
    glBindFramebuffer(GL_FRAMEBUFFER, onScreen ? 0 : ImageOf(op.destination, op.width, op.height).fbo);
    glViewport(0, 0, op.width, op.height);
    if (op.over) glEnable(GL_BLEND);
    else glDisable(GL_BLEND);
    p->Use();
    SetMaterialUniforms(*p, op.material);
    SetGrading(*p, op.grading, Vector2(op.width, op.height));
    if (op.over) p->Set("u_Keep", *op.over);
    DrawFullScreen(*p, source, op.over ? kRingVertices : 3, smaller ? uiSampler_ : 0);
  }
  glDisable(GL_BLEND);
  // Passes may have left a smaller viewport, and the copy below as well as the next drawing needs
  // the full one.
  glViewport(0, 0, width, height);
  // The picture is already on the screen if the camera drew there or the last pass was redirected
  // to it.
  if (!offscreen || last) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The output image has to be of the screen's size here, because ImageOf would otherwise make new
  // storage for it.
  if (GlProgram* copy = Program("FullScreen.vert", "Copy.frag")) DrawFullScreen(*copy, ImageOf(camera.output, width, height).color, 3);
}

void GlDevice::DrawUi(const Frame& frame) {
  if (frame.ui.empty()) return;
  GlProgram* p = Program("UI.vert", "UI.frag");
  if (!p) return;
  // The lists are reused from frame to frame to keep their memory; the sprites are drawn by now,
  // so clearing them is harmless.
  auto& vertices = quadScratch_;
  auto& runs = runScratch_;
  vertices.clear();
  runs.clear();
  for (size_t i = 0; i < frame.ui.size(); ++i) {
    const UiQuad& q = frame.ui[i];
    AppendQuad(vertices, q.corners, q.uv, q.color);
    const GLuint texture = q.glyphs && frame.font ? FontTexture(*frame.font) : TextureOf(q.texture);
    // UI quads are never marked opaque, so each one is blended in list order. Text and images
    // alternate between runs because a change of texture or of the glyph flag starts a new one.
    AddToRuns(runs, i, texture, false, q.glyphs);
  }
  // The UI goes onto the screen whatever target the cameras' passes left bound.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, frame.width, frame.height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  p->Use();
  p->Set("u_ScreenSize", Vector2(frame.width, frame.height));
  p->Set("_MainTex", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, uiSampler_);
  DrawQuads(vertices, runs, *p);
  glDepthMask(GL_TRUE);
}

std::vector<uint8_t> GlDevice::ReadPixels(int width, int height) const {
  // OpenGL returns the bottom row first, so the rows are turned over, the reverse of what
  // TextureOf does on upload. The result is four bytes a pixel without padding.
  std::vector<uint8_t> bottomUp(size_t(width) * height * 4), topDown(bottomUp.size());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  const size_t row = size_t(width) * 4;
  for (int y = 0; y < height; ++y)
    std::copy_n(bottomUp.data() + row * y, row, topDown.data() + row * (height - 1 - y));
  return topDown;
}

}  // namespace zudav
