/*
 * Replays one frame's recorded 3D commands into OpenGL. init builds the standard shaders and keeps
 * their ids. flush commits the recorder, runs execute if there is something to draw, then resets
 * the frame. execute walks the commands in recorded order: camera, light and transform commands
 * only change CPU copies of the constant blocks, and the changed blocks are sent just before the
 * next draw. For the standard lit shader, each draw picks a cheaper program when the material and
 * lights allow it, so light and eye commands must come before the draws they affect.
 */
#include "renderer/gl4/CRenderer3D_GL4.hpp"
#include "graphics/gl4/GL4Backend.hpp"

#include <cmath>
#include <utility>
#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/CMesh_GL4.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "graphics/gl4/CShader_GL4.hpp"
#include "graphics/gl4/CTexture_GL4.hpp"
#include "graphics/gl4/ConstantBufferDetail_GL4.hpp"
#include "renderer/RecorderShared.hpp"
#include "renderer/gl4/GL4SlotCommands.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Error.hpp"
#include "zlv/Resource.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		using Kind3D = Renderer3DCommandKind;

		// OpenGL has one set of uniform buffer bindings for all stages, so pixel slots are shifted
		// past the vertex slots: vertex slot 1 is binding 1, pixel slot 1 is binding 13. Vertex
		// slots have to stay below 12 to keep the two ranges apart.
		constexpr uint32 PixelBindingOffset3D = 12;
		constexpr uint64 NoneID = Renderer3DRecorder::NoneID;

		using recorder::KindValue;
	}

	CRenderer3D_GL4::CRenderer3D_GL4() = default;

	CRenderer3D_GL4::~CRenderer3D_GL4() = default;

	// Any shader or line buffer that cannot be made ends start-up with an EngineError, so the draw
	// code never tests the standard ids again. The GL4 backend components are fetched first and
	// must already exist.
	void CRenderer3D_GL4::init()
	{
		m_pRenderer = &GL4Backend::Renderer();
		m_pShader = &GL4Backend::Shader();
		m_pTexture = &GL4Backend::Texture();
		m_pMesh = &GL4Backend::Mesh();

		ZLV_LOG_INFO(U"📦 Loading vertex shaders for CRenderer3D_GL4:");
		// The initialisers go by position and have to follow the member order of StandardVS. The
		// block numbers given here must agree with the slots execute binds the buffers to.
		m_standardVS = std::make_unique<StandardVS>(StandardVS{
		    GLSL{Resource(U"engine/shader/glsl/forward3d.vert"),
		         {{U"VSPerView", 1}, {U"VSPerObject", 2}, {U"VSPerMaterial", 3}}},
		    GLSL{Resource(U"engine/shader/glsl/line3d.vert"), {{U"VSPerView", 1}, {U"VSPerObject", 2}}},
		    // The pixel stage's blocks at the pixel stage's binding points (vertex slot s is binding s).
		    GLSL{Resource(U"engine/shader/glsl/forward3d_pass.vert"),
		         {{U"VSPerView", 1}, {U"VSPerObject", 2}, {U"VSPerMaterial", 3}, {U"PSPerFrame", PixelBindingOffset3D + 0},
		          {U"PSPerView", PixelBindingOffset3D + 1}, {U"PSPerMaterial", PixelBindingOffset3D + 3}}}});
		if (m_standardVS->forward.isEmpty() || m_standardVS->line.isEmpty() || m_standardVS->forwardPass.isEmpty())
		{
			throw EngineError{U"CRenderer3D_GL4::m_standardVS initialization failed"};
		}
		m_standardIDs.forwardVS = m_standardVS->forward.id().value();
		m_standardIDs.lineVS = m_standardVS->line.id().value();

		ZLV_LOG_INFO(U"📦 Loading pixel shaders for CRenderer3D_GL4:");
		// The matte shaders list no PSPerView, because the eye position matters only to the
		// highlight they leave out. The *_pass shaders list no blocks at all: forward3d_pass.vert
		// declares the pixel stage's blocks in their place.
		m_standardPS = std::make_unique<StandardPS>(StandardPS{
		    GLSL{Resource(U"engine/shader/glsl/forward3d.frag"),
		         {{U"PSPerFrame", 0}, {U"PSPerView", 1}, {U"PSPerMaterial", 3}}},
		    GLSL{Resource(U"engine/shader/glsl/line3d.frag"), {}},
		    GLSL{Resource(U"engine/shader/glsl/forward3d_untextured.frag"),
		         {{U"PSPerFrame", 0}, {U"PSPerView", 1}, {U"PSPerMaterial", 3}}},
		    GLSL{Resource(U"engine/shader/glsl/forward3d_untextured_matte.frag"), {{U"PSPerFrame", 0}, {U"PSPerMaterial", 3}}},
		    GLSL{Resource(U"engine/shader/glsl/forward3d_textured_matte.frag"), {{U"PSPerFrame", 0}, {U"PSPerMaterial", 3}}},
		    GLSL{Resource(U"engine/shader/glsl/forward3d_untextured_pass.frag"), {}},
		    GLSL{Resource(U"engine/shader/glsl/forward3d_untextured_matte_pass.frag"), {}},
		    GLSL{Resource(U"engine/shader/glsl/forward3d_textured_matte_pass.frag"), {}}});
		if (m_standardPS->forward.isEmpty() || m_standardPS->line.isEmpty() || m_standardPS->forwardUntextured.isEmpty() ||
		    m_standardPS->forwardUntexturedMatte.isEmpty() || m_standardPS->forwardTexturedMatte.isEmpty() ||
		    m_standardPS->forwardUntexturedPass.isEmpty() || m_standardPS->forwardUntexturedMattePass.isEmpty() ||
		    m_standardPS->forwardTexturedMattePass.isEmpty())
		{
			throw EngineError{U"CRenderer3D_GL4::m_standardPS initialization failed"};
		}
		// These ids are also compared against during replay: a draw is treated as standard lit
		// only while the requested pixel shader equals forwardPS.
		m_standardIDs.forwardPS = m_standardPS->forward.id().value();
		m_standardIDs.linePS = m_standardPS->line.id().value();
		m_forwardVariants.untextured = m_standardPS->forwardUntextured.id().value();
		m_forwardVariants.untexturedMatte = m_standardPS->forwardUntexturedMatte.id().value();
		m_forwardVariants.texturedMatte = m_standardPS->forwardTexturedMatte.id().value();
		m_forwardVariants.passVS = m_standardVS->forwardPass.id().value();
		m_forwardVariants.untexturedPass = m_standardPS->forwardUntexturedPass.id().value();
		m_forwardVariants.untexturedMattePass = m_standardPS->forwardUntexturedMattePass.id().value();
		m_forwardVariants.texturedMattePass = m_standardPS->forwardTexturedMattePass.id().value();

		if (not m_gpuLines.init())
		{
			throw EngineError{U"GL4Line3DBatch::init() failed"};
		}
		CheckOpenGLError();
	}

	void CRenderer3D_GL4::flush()
	{
		m_recorder.commit();
		try
		{
			// A frame that only changed states touches no GPU state; its states reach the GPU with the next draw.
			if (m_recorder.hasDraws())
			{
				execute();
			}
		}
		catch (...)
		{
			// The frame is reset on the failing path too, before the exception goes on to the
			// caller.
			resetFrame();
			throw;
		}
		resetFrame();
	}

	// Called right before each draw, so several changes to one block between two draws cost a
	// single upload. The statistic counts flagged blocks, not bytes.
	void CRenderer3D_GL4::uploadDirtyBuffers()
	{
		const auto upload = [this](auto& buffer, const Block block) {
			if (m_changed[block])
			{
				m_changed[block] = false;
				buffer._update_if_dirty();
				++m_uploadStat.blockUploads[block];
			}
		};
		upload(m_vsPerView, BlockVSPerView);
		upload(m_vsPerObject, BlockVSPerObject);
		upload(m_vsPerMaterial, BlockVSPerMaterial);
		upload(m_psPerFrame, BlockPSPerFrame);
		upload(m_psPerView, BlockPSPerView);
		upload(m_psPerMaterial, BlockPSPerMaterial);
	}

	// NoneID unbinds the unit by binding texture 0. The unit stays the active one afterwards.
	void CRenderer3D_GL4::bindTexture(const uint32 unit, const uint64 id)
	{
		glActiveTexture(GL_TEXTURE0 + unit);
		glBindTexture(GL_TEXTURE_2D, (id == NoneID) ? 0 : m_pTexture->getTexture(TextureID{id}));
	}

	// Picks the cheapest lit shader that gives the same picture as the general one. With finite
	// lights and eye position and shininess 32, a textured material with specular (0, 0, 0) gets
	// texturedMatte, and one with specular (0.1, 0, 0) gets forwardPS. The light and eye values
	// come from the CPU copies, as left by the commands replayed so far.
	uint64 CRenderer3D_GL4::forwardVariant(const PSPerMaterial& material) const noexcept
	{
		// The highlight is sunColor * specularColor * pow(max(dot(n, h), 0), shininess) * (0 or 1). With no specular
		// colour and a finite sun it is a signed zero, provided the power stays finite: shininess positive (pow(0, 0)
		// is not a number) and bounded (a dot product just above 1 from rounding, raised to a huge power, is
		// infinite), and the half vector h made of a finite eye position and sun direction. Adding a zero changes no
		// sum.
		const auto finite = [](const Float3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
		const PSPerFrame& frame = std::as_const(m_psPerFrame).get();
		const Float3& specular = material.g_specularColor;
		const float shininess = material.g_shininess;
		// Doubtful values fall to the full shader: a NaN specular component fails the == test and
		// a NaN shininess fails both bounds. Shininess 0 is refused, 65536 is still accepted.
		const bool matte = (specular.x == 0.0f) && (specular.y == 0.0f) && (specular.z == 0.0f) &&
		                   finite(frame.g_sunColor) && finite(frame.g_sunDirection) &&
		                   finite(std::as_const(m_psPerView).get().g_eyePosition) && (shininess > 0.0f) &&
		                   (shininess <= 65536.0f);
		// The general shader samples the texture only for g_hasTexture == 1 and ignores it otherwise.
		if (material.g_hasTexture == 0)
		{
			return matte ? m_forwardVariants.untexturedMatte : m_forwardVariants.untextured;
		}
		if ((material.g_hasTexture == 1) && matte)
		{
			return m_forwardVariants.texturedMatte;
		}
		// Reached by textured materials with a highlight and by g_hasTexture values other than 0
		// and 1.
		return m_standardIDs.forwardPS;
	}

	// Gives the twin of a variant that runs with the forwardPass vertex shader. The general
	// forwardPS has no twin, so NoneID tells the draw to keep the vertex shader that was chosen.
	uint64 CRenderer3D_GL4::passVariant(const uint64 variant) const noexcept
	{
		if (variant == m_forwardVariants.untextured)
		{
			return m_forwardVariants.untexturedPass;
		}
		if (variant == m_forwardVariants.untexturedMatte)
		{
			return m_forwardVariants.untexturedMattePass;
		}
		if (variant == m_forwardVariants.texturedMatte)
		{
			return m_forwardVariants.texturedMattePass;
		}
		return NoneID;
	}

	void CRenderer3D_GL4::execute()
	{
		// The statistics restart here, so a flush without draws does not pass through this reset.
		m_stat = Renderer3DStat{};
		m_uploadStat = Renderer3DUploadStat{};

		// The scene's depth buffer is made for the first frame that draws 3D.
		m_pRenderer->getBackBuffer().ensureSceneDepth();
		m_pShader->usePipeline();
		const Point sceneSize = m_pRenderer->getSceneBufferSize();
		// The viewport covers the whole scene until a Viewport command changes it. The size is
		// read once and reused by those commands.
		glViewport(0, 0, sceneSize.x, sceneSize.y);
		m_pShader->setConstantBufferVS(1, m_vsPerView.base());
		m_pShader->setConstantBufferVS(2, m_vsPerObject.base());
		m_pShader->setConstantBufferVS(3, m_vsPerMaterial.base());
		m_pShader->setConstantBufferPS(0, m_psPerFrame.base());
		m_pShader->setConstantBufferPS(1, m_psPerView.base());
		m_pShader->setConstantBufferPS(3, m_psPerMaterial.base());

		// The shaders last requested by VS and PS commands, beginning with the standard lit pair.
		// A line draw borrows the pipeline and then returns to these.
		uint64 restoreVS = m_standardIDs.forwardVS;
		uint64 restorePS = m_standardIDs.forwardPS;
		// The pixel shader bound to the pipeline (NoneID: not known). While the lit shader is the one chosen, each
		// draw binds the form of it its material needs.
		uint64 boundPS = NoneID;
		// Skips redundant binds. Callers filter out NoneID themselves, since here it stands for an
		// unknown binding.
		const auto bindPS = [&](const uint64 id) {
			if (id != boundPS)
			{
				m_pShader->setPS(PixelShaderID{id});
				boundPS = id;
			}
		};
		// The same for the vertex shader. chosenVS is the one the commands asked for last (NoneID: none yet); a draw
		// with a *Pass pixel shader binds forwardPass in its place, and the next other draw binds it again.
		uint64 boundVS = NoneID;
		uint64 chosenVS = NoneID;
		const auto bindVS = [&](const uint64 id) {
			if (id != boundVS)
			{
				m_pShader->setVS(VertexShaderID{id});
				boundVS = id;
			}
		};
		// Records the request as well as binding it. The pass program goes through bindVS alone,
		// so chosenVS still says forwardVS and the next draw can qualify for a pass pair again.
		const auto chooseVS = [&](const uint64 id) {
			chosenVS = id;
			bindVS(id);
		};
		// Draws carry no material index; it is counted along the way. Instance counts of 1, 2 and
		// 1 make the draws read materials 0, 1 and 3.
		uint32 materialIndex = 0;
		uint32 lineFirstIndex = 0;
		uint32 lineBaseVertex = 0;

		GL4BlendState& blend = m_pRenderer->getBlendState();
		GL4RasterizerState& rasterizer = m_pRenderer->getRasterizerState();
		GL4DepthStencilState& depthStencil = m_pRenderer->getDepthStencilState();
		GL4SamplerState& samplers = m_pRenderer->getSamplerState();

		for (const Renderer3DCommand& command : m_recorder.getCommandList())
		{
			const uint32 k = KindValue(command.kind);
			const uint32 index = command.index;
			switch (command.kind)
			{
				case Kind3D::UploadLineBatch:
				{
					// Has to come before the line draws that use the batch: it sets the cursor
					// they read from and advance.
					const Line3DDrawRange range = m_gpuLines.setBuffers(m_lineBatch, index);
					lineFirstIndex = range.firstIndex;
					lineBaseVertex = range.baseVertex;
					break;
			}
			case Kind3D::Draw:
			{
				const Renderer3DDrawCommand& draw = m_recorder.getDraw(index);
				const PSPerMaterial& material = m_recorder.getMaterial(materialIndex);
				assign(m_psPerMaterial, BlockPSPerMaterial, material);
				uint64 passPS = NoneID;
				// A custom pixel shader is left as bound; only the standard lit one is exchanged
				// for a variant.
				if (restorePS == m_standardIDs.forwardPS)
				{
					const uint64 variant = forwardVariant(material);
					// The pass program replaces only the standard forward vertex shader. An
					// untextured matte material gets untexturedMattePass with forwardVS, but plain
					// untexturedMatte with a custom vertex shader.
					passPS = (chosenVS == m_standardIDs.forwardVS) ? passVariant(variant) : NoneID;
					bindPS((passPS != NoneID) ? passPS : variant);
				}
				if (passPS != NoneID)
				{
					bindVS(m_forwardVariants.passVS);
				}
				else if (chosenVS != NoneID)
				{
					bindVS(chosenVS);
				}
				uploadDirtyBuffers();
				// The offset is in bytes and indices are 32-bit, so startIndex 6 becomes 24.
				// Multiplying as uintptr_t keeps a large startIndex from wrapping in 32 bits on a
				// 64-bit build.
				glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(draw.indexCount), GL_UNSIGNED_INT,
				                         reinterpret_cast<const void*>(uintptr_t{4} * draw.startIndex), 0);
				materialIndex += draw.instanceCount;
				++m_stat.drawCalls;
				// A software rasteriser (llvmpipe) starts on a frame's draws only when they are flushed. Flushing after
				// the 128th, 256th, 512th, ... draw lets its threads rasterise the first draws while this thread
				// issues the rest; a handful of flushes per frame costs a hardware driver nothing worth measuring.
				if ((m_stat.drawCalls >= 128) && ((m_stat.drawCalls & (m_stat.drawCalls - 1)) == 0))
				{
					// The mask test holds only for powers of two: 256 & 255 is 0, while 192 & 191
					// is 128. Line draws raise the count too.
					glFlush();
				}
				m_stat.triangleCount += (draw.indexCount / 3);
				break;
			}
			case Kind3D::DrawLine3D:
			{
				const uint32 count = m_recorder.getLineDraw(index);
				m_gpuLines.bind();
				chooseVS(m_standardIDs.lineVS);
				bindPS(m_standardIDs.linePS);
				uploadDirtyBuffers();
				glDrawElementsBaseVertex(GL_LINES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
				                         reinterpret_cast<const void*>(uintptr_t{4} * lineFirstIndex),
				                         static_cast<GLint>(lineBaseVertex));
				// Consecutive line draws continue in the same batch: starting at index 100, draws
				// of 6 and 4 indices begin at 100 and 106. The base vertex stays the same.
				lineFirstIndex += count;
				++m_stat.drawCalls;
				// With NoneID as the last request there is nothing to return to, and the line
				// shader stays bound.
				if (restoreVS != NoneID)
				{
					chooseVS(restoreVS);
				}
				if (restorePS != NoneID)
				{
					bindPS(restorePS);
				}
				break;
			}
			case Kind3D::BlendState:
				blend.set(m_recorder.getBlendState(index));
				break;
			case Kind3D::RasterizerState:
				rasterizer.set(m_recorder.getRasterizerState(index));
				break;
			case Kind3D::DepthStencilState:
				depthStencil.set(m_recorder.getDepthStencilState(index));
				break;
			case Kind3D::ScissorRect:
			{
				const Rect& r = m_recorder.getScissorRect(index);
				// The rectangle is passed on without flipping y, because scene row 0 is the first
				// framebuffer row.
				glScissor(r.x, r.y, r.w, r.h);
				break;
			}
			case Kind3D::Viewport:
			{
				// None is the whole scene, also after a render-target change.
				const Optional<Rect>& viewport = m_recorder.getViewport(index);
				const Rect r = viewport ? *viewport : Rect{0, 0, sceneSize.x, sceneSize.y};
				glViewport(r.x, r.y, r.w, r.h);
				break;
			}
			case Kind3D::RenderTarget:
			{
				const Optional<RenderTexture>& target = m_recorder.getRenderTarget(index);
				if (target)
				{
					GL4BackBuffer::BindToContext(m_pTexture->getFrameBuffer(target->id()));
					// The switch is global OpenGL state, not part of the framebuffer, so each
					// target change sets it explicitly. When on, writes to an sRGB target are
					// encoded from linear.
					if (m_pTexture->getFormat(target->id()).isSRGB())
					{
						glEnable(GL_FRAMEBUFFER_SRGB);
					}
					else
					{
						glDisable(GL_FRAMEBUFFER_SRGB);
					}
				}
				else
				{
					m_pRenderer->getBackBuffer().bindSceneToContext();
					glDisable(GL_FRAMEBUFFER_SRGB);
				}
				break;
			}
			case Kind3D::InputLayout:
				// Vertex arrays carry the layout.
				break;
			case Kind3D::VS:
				// NoneID is stored but binds nothing: the current vertex shader stays, and later
				// line draws do not restore one.
				restoreVS = m_recorder.getVS(index);
				if (restoreVS != NoneID)
				{
					chooseVS(restoreVS);
				}
				break;
			case Kind3D::PS:
				// Any value other than forwardPS, NoneID included, also turns off the choice of
				// lit variants for the following draws.
				restorePS = m_recorder.getPS(index);
				if (restorePS != NoneID)
				{
					bindPS(restorePS);
				}
				break;
			case Kind3D::CameraTransform:
				// Changes only the CPU copy; if the camera changes twice before a draw, just the
				// last value is sent.
				assign(m_vsPerView, BlockVSPerView, ToVSPerViewGL4(m_recorder.getCameraTransform(index)));
				break;
			case Kind3D::EyePosition:
			{
				PSPerView view = std::as_const(m_psPerView).get();
				view.g_eyePosition = m_recorder.getEyePosition(index);
				view.padding0 = 0.0f;
				assign(m_psPerView, BlockPSPerView, view);
				break;
			}
			case Kind3D::LocalTransform:
				assign(m_vsPerObject, BlockVSPerObject, ToVSPerObjectGL4(m_recorder.getLocalTransform(index)));
				break;
			case Kind3D::UVTransform:
			{
				VSPerMaterial material = std::as_const(m_vsPerMaterial).get();
				material.g_uvTransform = m_recorder.getUVTransform(index);
				assign(m_vsPerMaterial, BlockVSPerMaterial, material);
				break;
			}
			case Kind3D::Constants:
			{
				const Renderer3DConstants& entry = m_recorder.getConstants(index);
				// An entry with no vectors leaves both the binding and the buffer untouched.
				if (entry.numVectors != 0)
				{
					ConstantBufferCore buffer = entry.buffer;
					if (auto* detail = GL4Backend::BufferDetail(buffer))
					{
						// A pixel entry for slot 2 goes to binding 14, a vertex entry for slot 2
						// to binding 2.
						const uint32 binding =
							(entry.stage == ShaderStage::Vertex) ? entry.slot : (entry.slot + PixelBindingOffset3D);
						glBindBufferBase(GL_UNIFORM_BUFFER, binding, detail->getHandle());
					}
					// Updated at once, unlike the standard blocks, which wait for the next draw.
					// Three vectors are 48 bytes.
					buffer.update(m_recorder.getConstantsData(index), entry.numVectors * sizeof(Float4));
				}
				break;
			}
			case Kind3D::SetMesh:
				// NoneID keeps the mesh that is already bound.
				if (const uint64 id = m_recorder.getMesh(index); id != NoneID)
				{
					m_pMesh->bindMeshToContext(MeshID{id});
				}
				break;
			case Kind3D::GlobalAmbientColor:
			{
				// Ambient colour, sun direction and sun colour share one block, and assign takes
				// the whole of it. Each command therefore starts from the current copy; a fresh
				// PSPerFrame would wipe the other two values.
				PSPerFrame frame = std::as_const(m_psPerFrame).get();
				frame.g_gloablAmbientColor = m_recorder.getGlobalAmbientColor(index);
				frame.padding0 = 0.0f;
				assign(m_psPerFrame, BlockPSPerFrame, frame);
				break;
			}
			case Kind3D::SunDirection:
			{
				PSPerFrame frame = std::as_const(m_psPerFrame).get();
				frame.g_sunDirection = m_recorder.getSunDirection(index);
				frame.padding2 = 0.0f;
				assign(m_psPerFrame, BlockPSPerFrame, frame);
				break;
			}
			case Kind3D::SunColor:
			{
				PSPerFrame frame = std::as_const(m_psPerFrame).get();
				frame.g_sunColor = m_recorder.getSunColor(index);
				frame.padding1 = 0.0f;
				assign(m_psPerFrame, BlockPSPerFrame, frame);
				break;
			}
			default:
				// The remaining slot commands share one handler. It binds textures through the
				// callback, so NoneID is treated in one place, bindTexture.
				GL4::ExecuteSlotCommand(
					k, index, m_recorder, samplers,
					[this](const uint32 unit, const uint64 id) { bindTexture(unit, id); }, Kind3D::SetMesh);
				// Kind 0 and kinds above 53 are never recorded; nothing to do for them.
				break;
			}
		}

		// An element buffer binding is stored in the bound vertex array, so leaving one bound
		// would let later buffer code change it by accident.
		glBindVertexArray(0);
		CheckOpenGLError();
	}
}

ZELVO_COMPONENT_CLASS(Renderer3D, CRenderer3D_GL4)
