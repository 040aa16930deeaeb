/*
 * Replays the recorded 2D commands as OpenGL calls and copies the finished scene to the window.
 * The renderer must be initialized first, which loads the shaders and sets up the vertex batch. A
 * flush commits the recorder, walks its command list and resets the frame, also after an
 * exception. During the walk, the draw offsets, the transform and the screen matrix carry over
 * from command to command, while shader constants gather in two buffers that are uploaded just
 * before a draw. The scene copy and the multisample resolve share one routine that draws a single
 * triangle without vertex data.
 */
#include "renderer/gl4/CRenderer2D_GL4.hpp"
#include "graphics/gl4/GL4Backend.hpp"

#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "graphics/gl4/CShader_GL4.hpp"
#include "graphics/gl4/CTexture_GL4.hpp"
#include "graphics/gl4/ConstantBufferDetail_GL4.hpp"
#include "renderer/RecorderShared.hpp"
#include "renderer/gl4/GL4SlotCommands.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Error.hpp"
#include "zlv/Image.hpp"
#include "zlv/Resource.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		using Kind = Renderer2DCommandKind;

		// OpenGL has one row of uniform buffer bindings for all stages, so pixel slots start after
		// the vertex slots: pixel slot 1 becomes binding 13. A vertex slot of 12 or more would
		// collide with them.
		constexpr uint32 PixelBindingOffset = 12;

		using recorder::KindValue;

		// The alpha bits of the window's back buffer; 8 when the driver cannot tell, so alpha is kept.
		[[nodiscard]] GLint WindowAlphaBits()
		{
			// The question is about framebuffer 0, so the current draw binding is saved here and
			// put back before returning.
			GLint drawFrameBuffer = 0;
			glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFrameBuffer);
			glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
			GLint bits = 8;
			glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_BACK_LEFT,
			                                      GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &bits);
			if (glGetError() != GL_NO_ERROR)
			{
				bits = 8;
			}
			glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawFrameBuffer));
			return bits;
		}
	}

	// Maps pixels to clip space with y pointing down. For 800 by 600, x = 400 gives 400 * 2 / 800
	// - 1 = 0, y = 0 gives 1 and y = 600 gives -1. Neither size may be zero.
	Mat3x2 ScreenMatrix2D(const float width, const float height) noexcept
	{
		return Mat3x2{2.0f / width, 0.0f, 0.0f, -2.0f / height, -1.0f, 1.0f};
	}

	// Applies the transform first, then the screen matrix, and packs the six numbers into two
	// vectors. The y terms change sign: with an identity transform pixel y = 0 comes out as -1,
	// the edge from which OpenGL counts its rows. That is why execute can pass scissor and
	// viewport rectangles on without turning them over.
	void WriteTransformGL4(const Mat3x2& transform, const Mat3x2& screen, Float4 (&out)[2]) noexcept
	{
		const Mat3x2 m = (transform * screen);
		out[0] = Float4{m._11, -m._12, m._31, -m._32};
		out[1] = Float4{m._21, -m._22, 0.0f, 1.0f};
	}

	CRenderer2D_GL4::CRenderer2D_GL4()
	{
		GL4Backend::SetScenePass(this, this);
	}

	CRenderer2D_GL4::~CRenderer2D_GL4()
	{
		// Deregistered before anything else, so that the backend does not keep a pointer to an
		// object that is going away.
		GL4Backend::ClearScenePass(this);
		// OpenGL calls need a context; when it is already gone, the vertex array is not deleted
		// here.
		if (GL4::HasContext())
		{
			if (m_emptyVertexArray != 0)
			{
				glDeleteVertexArrays(1, &m_emptyVertexArray);
			}
			CheckOpenGLError();
		}
	}

	CRenderer2D_GL4::StandardShaderPaths CRenderer2D_GL4::DefaultShaderPaths()
	{
		return StandardShaderPaths{
		    .spriteVS = Resource(U"engine/shader/glsl/sprite.vert"),
		    .fullscreenTriangleVS = Resource(U"engine/shader/glsl/fullscreen_triangle.vert"),
		    .shapePS = Resource(U"engine/shader/glsl/shape.frag"),
		    .squareDotPS = Resource(U"engine/shader/glsl/square_dot.frag"),
		    .roundDotPS = Resource(U"engine/shader/glsl/round_dot.frag"),
		    .texturePS = Resource(U"engine/shader/glsl/texture.frag"),
		    .fullscreenTrianglePS = Resource(U"engine/shader/glsl/fullscreen_triangle.frag"),
		    .multisampledCopyPS = Resource(U"engine/shader/glsl/fullscreen_triangle_ms.frag"),
		    .multisampledOpaqueCopyPS = Resource(U"engine/shader/glsl/fullscreen_triangle_ms_opaque.frag"),
		    .multisampledResolvePS = Resource(U"engine/shader/glsl/resolve_ms.frag")};
	}

	void CRenderer2D_GL4::init()
	{
		init(DefaultShaderPaths());
	}

	void CRenderer2D_GL4::init(const StandardShaderPaths& paths)
	{
		// The drawing methods reach the backend through these three pointers, so none of them may
		// run before this point.
		m_pRenderer = &GL4Backend::Renderer();
		m_pShader = &GL4Backend::Shader();
		m_pTexture = &GL4Backend::Texture();

		ZLV_LOG_INFO(U"📦 Loading vertex shaders for CRenderer2D_GL4:");
		// Binding 0 for the constant block has to match the slot under which execute sets the
		// vertex constants; the pixel shaders below do the same with theirs.
		m_standardVS = std::make_unique<StandardVS>(StandardVS{GLSL{paths.spriteVS, {{U"VSConstants2D", 0}}},
		                                                       GLSL{paths.fullscreenTriangleVS, {}}});
		if (m_standardVS->sprite.isEmpty() || m_standardVS->fullscreenTriangle.isEmpty())
		{
			throw EngineError{U"CRenderer2D_GL4::m_standardVS initialization failed"};
		}
		m_standardIDs.sprite = m_standardVS->sprite.id().value();

		ZLV_LOG_INFO(U"📦 Loading pixel shaders for CRenderer2D_GL4:");
		const Array<ConstantBufferBinding> ps2D{{U"PSConstants2D", 0}};
		m_standardPS = std::make_unique<StandardPS>(
		    StandardPS{GLSL{paths.shapePS, ps2D}, GLSL{paths.squareDotPS, ps2D}, GLSL{paths.roundDotPS, ps2D},
		               GLSL{paths.texturePS, ps2D}, GLSL{paths.fullscreenTrianglePS, {}}});
		m_standardIDs.shape = m_standardPS->shape.id().value();
		m_standardIDs.squareDot = m_standardPS->squareDot.id().value();
		m_standardIDs.roundDot = m_standardPS->roundDot.id().value();
		m_standardIDs.texture = m_standardPS->texture.id().value();
		if (m_standardPS->shape.isEmpty() || m_standardPS->squareDot.isEmpty() || m_standardPS->roundDot.isEmpty() ||
		    m_standardPS->texture.isEmpty() || m_standardPS->fullscreenTriangle.isEmpty())
		{
			throw EngineError{U"CRenderer2D_GL4::m_standardPS initialization failed"};
		}
		// Only a shortcut of the scene copy: without it the copy resolves first and draws the resolved texture.
		m_multisampledCopyPS = std::make_unique<PixelShader>(GLSL{paths.multisampledCopyPS, {}});
		// A window without alpha bits (the usual X visual) drops what the copy writes to alpha; leaving alpha out
		// spares a quarter of the averaging.
		m_multisampledOpaqueCopyPS = std::make_unique<PixelShader>(GLSL{paths.multisampledOpaqueCopyPS, {}});
		// Both must hold: the window has no alpha to lose, and the opaque shader did load.
		// Otherwise the copy that keeps alpha stays in use.
		m_opaqueCopy = ((WindowAlphaBits() == 0) && (not m_multisampledOpaqueCopyPS->isEmpty()));
		// Optional as well: without it the scene resolves by a blit.
		m_multisampledResolvePS = std::make_unique<PixelShader>(GLSL{paths.multisampledResolvePS, {}});

		if (not m_gpuBatch.init())
		{
			throw EngineError{U"GL4Vertex2DBatch::init() failed"};
		}

		// The box-shadow texture (six PNG levels) is decoded for the first shadow drawn.
		m_boxShadowTexture.reset();
		// From here on getBoxShadowTexture loads the real texture instead of handing out the null
		// one.
		m_initialized = true;

		// A core profile context draws nothing without a vertex array bound, even when no
		// attributes are read. The first bind turns the generated name into an object.
		glGenVertexArrays(1, &m_emptyVertexArray);
		glBindVertexArray(m_emptyVertexArray);
		glBindVertexArray(0);
		CheckOpenGLError();
	}

	// Loads on first use although it is const, so the first call after init decodes the images and
	// can throw. A failed load is not retried by calling init's shader part; the reference
	// returned stays good only until init runs again.
	const Texture& CRenderer2D_GL4::getBoxShadowTexture() const
	{
		if (not m_boxShadowTexture)
		{
			// Before init there is none yet: the null texture stands in.
			if (not m_initialized)
			{
				if (not m_nullBoxShadow)
				{
					m_nullBoxShadow = std::make_unique<Texture>();
				}
				return *m_nullBoxShadow;
			}
			const Image base{Resource(U"engine/texture/box-shadow/256.png")};
			Array<Image> mips;
			// Each level halves the one before, as a mip chain requires: 256 for the base, then
			// 128 down to 8.
			for (const StringView size : {U"128", U"64", U"32", U"16", U"8"})
			{
				mips.push_back(Image{Resource(U"engine/texture/box-shadow/" + String{size} + U".png")});
			}
			m_boxShadowTexture = std::make_unique<Texture>(base, mips, TextureDesc::Mipped);
			if (m_boxShadowTexture->isEmpty())
			{
				throw EngineError{U"Failed to create a box-shadow texture"};
			}
		}
		return *m_boxShadowTexture;
	}

	// Draws into whatever framebuffer is bound, reading whatever texture is bound; the caller sets
	// up both. False means that nothing was drawn or changed, so the caller can resolve another
	// way.
	bool CRenderer2D_GL4::drawMultisampledResolve(const Point size)
	{
		if ((not m_multisampledResolvePS) || m_multisampledResolvePS->isEmpty())
		{
			return false;
		}
		glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
		drawSceneCopyTriangle(m_multisampledResolvePS->id());
		return true;
	}

	// Sets everything the triangle needs except framebuffer, viewport, texture and sampler, which
	// the callers choose. The states stay as set here; nothing is restored afterwards.
	void CRenderer2D_GL4::drawSceneCopyTriangle(const PixelShaderID pixelShader)
	{
		// The states of the scene copy: every sample written as it is, no depth, no scissor, no sRGB encoding.
		m_pRenderer->getBlendState().set(BlendState::Default3D());
		m_pRenderer->getRasterizerState().set(RasterizerState::FromPredefined(2));
		m_pRenderer->getDepthStencilState().set(DepthStencilState{false, false, DepthFunc::Always});
		glDisable(GL_FRAMEBUFFER_SRGB);

		m_pShader->setVS(m_standardVS->fullscreenTriangle.id());
		m_pShader->setPS(pixelShader);
		m_pShader->usePipeline();

		glBindVertexArray(m_emptyVertexArray);
		glBindBuffer(GL_ARRAY_BUFFER, 0);
		// One triangle reaching past the corners covers the viewport without the diagonal seam of
		// two.
		glDrawArrays(GL_TRIANGLES, 0, 3);
		glBindVertexArray(0);
		CheckOpenGLError();
	}

	void CRenderer2D_GL4::drawFullScreenTriangle(const TextureFilter filter, const bool multisampled)
	{
		glBindFramebuffer(GL_FRAMEBUFFER, 0);
		const RectF& r = m_pRenderer->getLetterboxComposition().sceneRect;
		// The bars are symmetric, so the rectangle measured from the top is the same one measured from the bottom.
		glViewport(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.w),
		           static_cast<GLsizei>(r.h));

		// Clamp-to-edge samplers through the manager, so its cache of unit 0 stays true for the next flush.
		m_pRenderer->getSamplerState().setPS(0, SamplerState::FromPredefined((filter == TextureFilter::Linear) ? 7 : 6));
		// The multisampled shaders are used only if the caller asks for them and they can be used;
		// opaque or not is decided after that. In all other cases the plain shader runs.
		drawSceneCopyTriangle((multisampled && canCopyMultisampled())
		                          ? (m_opaqueCopy ? m_multisampledOpaqueCopyPS->id() : m_multisampledCopyPS->id())
		                          : m_standardPS->fullscreenTriangle.id());

		++m_stat.drawCalls;
		++m_stat.triangleCount;
	}

	// Runs right before each draw, so that several changes between two draws, say a colour and a
	// transform, go up together.
	void CRenderer2D_GL4::uploadConstants()
	{
		m_vsConstants2D._update_if_dirty();
		m_psConstants2D._update_if_dirty();
	}

	// Leaves the given unit active. The id for no texture binds 0, which empties the unit.
	void CRenderer2D_GL4::bindTexture(const uint32 unit, const uint64 id)
	{
		glActiveTexture(GL_TEXTURE0 + unit);
		glBindTexture(GL_TEXTURE_2D, (id == Renderer2DRecorder::NoneID) ? 0 : m_pTexture->getTexture(TextureID{id}));
	}

	void CRenderer2D_GL4::flush()
	{
		// Commits first, so that what the recorder still holds back gets into the list that
		// execute walks.
		m_recorder.commit();
		try
		{
			execute();
		}
		catch (...)
		{
			// The next frame starts clean whatever went wrong in this one.
			resetFrame();
			// The caller still learns of the failure; only the recorded frame is dropped.
			throw;
		}
		resetFrame();
	}

	void CRenderer2D_GL4::execute()
	{
		m_pShader->usePipeline();
		m_pShader->setConstantBufferVS(0, m_vsConstants2D.base());
		m_pShader->setConstantBufferPS(0, m_psConstants2D.base());

		const Point sceneSize = m_pRenderer->getSceneBufferSize();
		glViewport(0, 0, sceneSize.x, sceneSize.y);
		// Screen matrix and transform are kept apart because either can change alone; each change
		// writes their product anew.
		Mat3x2 screen = ScreenMatrix2D(static_cast<float>(sceneSize.x), static_cast<float>(sceneSize.y));
		Mat3x2 transform = Mat3x2::Identity();

		m_pRenderer->getBackBuffer().bindSceneToContext();
		m_pRenderer->getDepthStencilState().set(DepthStencilState{false, false, DepthFunc::Always});

		GL4BlendState& blend = m_pRenderer->getBlendState();
		GL4RasterizerState& rasterizer = m_pRenderer->getRasterizerState();
		GL4SamplerState& samplers = m_pRenderer->getSamplerState();

		// Where the next indexed draw starts. An upload sets both; each draw moves only the index
		// on.
		uint32 firstIndex = 0;
		uint32 baseVertex = 0;

		for (const Renderer2DCommand& command : m_recorder.getCommandList())
		{
			const uint32 k = KindValue(command.kind);
			const uint32 index = command.index;
			switch (command.kind)
			{
			case Kind::None:
			case Kind::BindBatch:
				break;
			case Kind::UploadBatch:
			{
				// A batch may serve several draws. If its range starts at index 300, draws of 6
				// and 12 indices begin at 300 and 306 and leave 312 for the next.
				const BatchDrawRange range = m_gpuBatch.uploadBatch(m_batch, index);
				firstIndex = range.firstIndex;
				baseVertex = range.baseVertex;
				break;
			}
			case Kind::Draw:
			{
				const uint32 count = m_recorder.getDraw(index);
				uploadConstants();
				// The offset is in bytes and an index takes two, so index 300 lies at 600. The
				// base vertex is added to each index, which lets 16-bit indices reach vertices
				// beyond 65535 in the buffer.
				glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_SHORT,
				                         reinterpret_cast<const void*>(static_cast<uintptr_t>(firstIndex) * 2),
				                         static_cast<GLint>(baseVertex));
				firstIndex += count;
				++m_stat.drawCalls;
				m_stat.triangleCount += (count / 3);
				break;
			}
			case Kind::DrawVertexless:
			{
				const uint32 count = m_recorder.getDrawVertexless(index);
				uploadConstants();
				glBindVertexArray(m_emptyVertexArray);
				glBindBuffer(GL_ARRAY_BUFFER, 0);
				glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
				glBindVertexArray(0);
				// The empty vertex array has displaced the batch's own; without this the next
				// indexed draw would find no vertex or index buffer.
				m_gpuBatch.bind();
				++m_stat.drawCalls;
				m_stat.triangleCount += (count / 3);
				break;
			}
			case Kind::ColorMul:
				m_vsConstants2D->colorMul = m_recorder.getColorMul(index);
				break;
			case Kind::ColorAdd:
				m_psConstants2D->colorAdd = m_recorder.getColorAdd(index);
				break;
			case Kind::BlendState:
				blend.set(m_recorder.getBlendState(index));
				break;
			case Kind::RasterizerState:
				rasterizer.set(m_recorder.getRasterizerState(index));
				break;
			case Kind::ScissorRect:
			{
				const Rect& r = m_recorder.getScissorRect(index);
				// Sets the rectangle only; it takes effect while the scissor test is enabled.
				glScissor(r.x, r.y, r.w, r.h);
				break;
			}
			case Kind::Viewport:
			{
				// No viewport means the whole scene.
				const Optional<Rect>& viewport = m_recorder.getViewport(index);
				const Rect r = viewport ? *viewport : Rect{0, 0, sceneSize.x, sceneSize.y};
				glViewport(r.x, r.y, r.w, r.h);
				screen = ScreenMatrix2D(static_cast<float>(r.w), static_cast<float>(r.h));
				// The product depends on the viewport's size, so it must be rewritten even though
				// the transform is the same. In a viewport 400 wide, x = 400 is the right edge;
				// with the matrix for 800 it would land in the middle.
				WriteTransformGL4(transform, screen, m_vsConstants2D->transform);
				break;
			}
			case Kind::SDFParameters:
			{
				const SDFParameters2D& p = m_recorder.getSDFParameters(index);
				PSConstants2D& constants = m_psConstants2D.get();
				constants.sdfParam = p[0];
				constants.sdfOutlineColor = p[1];
				constants.sdfShadowColor = p[2];
				break;
			}
			case Kind::InternalPSConstants:
				m_psConstants2D->internal = m_recorder.getInternalPSConstants(index);
				break;
			case Kind::RenderTarget:
			{
				// Switching the target leaves the viewport alone; that changes only through its
				// own command.
				const Optional<RenderTexture>& target = m_recorder.getRenderTarget(index);
				if (target)
				{
					GL4BackBuffer::BindToContext(m_pTexture->getFrameBuffer(target->id()));
					// An sRGB target encodes on write; every other target stores the values as they are.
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
			case Kind::VS:
				// An empty id leaves the previous vertex shader in place; the pixel shader case
				// below does likewise.
				if (const uint64 id = m_recorder.getVS(index); id != Renderer2DRecorder::NoneID)
				{
					m_pShader->setVS(VertexShaderID{id});
				}
				break;
			case Kind::PS:
				if (const uint64 id = m_recorder.getPS(index); id != Renderer2DRecorder::NoneID)
				{
					m_pShader->setPS(PixelShaderID{id});
				}
				break;
			case Kind::Transform:
				// Kept beyond this command, since a later viewport change combines it again.
				transform = m_recorder.getCombinedTransform(index);
				WriteTransformGL4(transform, screen, m_vsConstants2D->transform);
				break;
			case Kind::Constants:
			{
				const Renderer2DConstants& entry = m_recorder.getConstants(index);
				// An entry without vectors has nothing to bind or upload.
				if (entry.vectorCount != 0)
				{
					ConstantBufferCore buffer = entry.buffer;
					if (auto* detail = GL4Backend::BufferDetail(buffer))
					{
						const uint32 binding =
						    (entry.stage == ShaderStage::Vertex) ? entry.slot : (entry.slot + PixelBindingOffset);
						glBindBufferBase(GL_UNIFORM_BUFFER, binding, detail->getHandle());
					}
					// The size is in bytes: three vectors of four floats make 48.
					buffer.update(m_recorder.getConstantsData(index), entry.vectorCount * sizeof(Float4));
				}
				break;
			}
			default:
				// What remains are the kinds numbered by slot. The texture binding is passed in as
				// a function because looking up the texture needs this renderer's members.
				GL4::ExecuteSlotCommand(k, index, m_recorder, samplers,
				                        [this](const uint32 unit, const uint64 id) { bindTexture(unit, id); }, Kind::Count);
				break;
			}
		}

		// The index buffer binding belongs to the bound vertex array; unbinding it keeps later
		// code from changing the batch's.
		glBindVertexArray(0);
		CheckOpenGLError();
	}
}

ZELVO_COMPONENT_CLASS(Renderer2D, CRenderer2D_GL4)
