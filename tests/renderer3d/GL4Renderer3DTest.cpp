// The OpenGL 3D renderer read back: a lit box under a perspective camera with the default lights, culling,
// reversed depth, 3D lines, the 2D pass on top, frames that only change states; and what the renderer's slots
// record with real meshes, textures and shaders.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include "EngineTest.hpp"
#include "PixelAssert.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "graphics/gl4/GL4BackBuffer.hpp"
#include "renderer/gl4/CRenderer2D_GL4.hpp"
#include "renderer/gl4/CRenderer3D_GL4.hpp"
#include "zlv/Graphics3D.hpp"
#include "zlv/Image.hpp"
#include "zlv/MeshData.hpp"
#include "zlv/RenderTexture.hpp"
#include "zlv/Resource.hpp"
#include "zlv/Scene.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Texture.hpp"
#include "zlv/TextureRegion.hpp"

namespace
{
	using namespace zlv;
	using namespace zlv::test;
	using Kind = Renderer3DCommandKind;

	const Vec3 Eye{-3, 4, -5};
	const Float3 Sun{0.40824830532073975f, 0.40824830532073975f, -0.8164966106414795f};

	[[nodiscard]] CRenderer_GL4& Renderer()
	{
		return *static_cast<CRenderer_GL4*>(ZELVO_ENGINE(Renderer));
	}

	[[nodiscard]] CRenderer2D_GL4& Renderer2D()
	{
		return *static_cast<CRenderer2D_GL4*>(ZELVO_ENGINE(Renderer2D));
	}

	[[nodiscard]] CRenderer3D_GL4& Renderer3D()
	{
		return *static_cast<CRenderer3D_GL4*>(ZELVO_ENGINE(Renderer3D));
	}

	[[nodiscard]] Mat4x4 Camera()
	{
		const Point size = Renderer().getSceneBufferSize();
		return Mat4x4::LookAt(Eye, Vec3{0, 0, 0}) *
		       Mat4x4::PerspectiveFov(0.7, static_cast<double>(size.x) / size.y, 0.1, 100.0);
	}

	// Where a world point lands in the captured scene (row 0 the top).
	[[nodiscard]] Point Project(const Float3& p)
	{
		const Point size = Renderer().getSceneBufferSize();
		const Float4 clip = Camera().transform(Float4{p.x, p.y, p.z, 1});
		const double x = (clip.x / clip.w + 1.0) * 0.5 * size.x;
		const double y = (1.0 - clip.y / clip.w) * 0.5 * size.y;
		return Point{static_cast<int32>(x), static_cast<int32>(y)};
	}

	// The lit colour of a face under the default lights and a white-ambient material of the diffuse grey d
	// (clamped like the 8-bit target), in 0..255.
	[[nodiscard]] int32 Lit(const Float3& n, const Float3& sunColor, const double d, const int channel)
	{
		const double nl = std::max(0.0, double{n.x * Sun.x + n.y * Sun.y + n.z * Sun.z});
		const double sun = (channel == 0) ? sunColor.x : ((channel == 1) ? sunColor.y : sunColor.z);
		const double c = std::min(1.0, (0.5 + sun * nl) * d);
		return static_cast<int32>(std::lround(c * 255.0));
	}

	::testing::AssertionResult PixelNear(const Image& image, const Point p, const Color expected,
	                                     const int32 tolerance = 3)
	{
		return test::RgbNear(image, p, expected, tolerance);
	}

	[[nodiscard]] Color Grey(const int32 v)
	{
		return Color{static_cast<uint8>(v), static_cast<uint8>(v), static_cast<uint8>(v), 255};
	}

	// Whether a pixel near p is mostly red (a 1-pixel line need not hit p exactly).
	[[nodiscard]] bool RedNear(const Image& image, const Point p)
	{
		for (int32 dy = -3; dy <= 3; ++dy)
		{
			for (int32 dx = -3; dx <= 3; ++dx)
			{
				const Color c = image[p.y + dy][p.x + dx];
				if ((c.r >= 160) && (c.g <= 90) && (c.b <= 90))
				{
					return true;
				}
			}
		}
		return false;
	}

	[[nodiscard]] MeshGeometry UnitBox()
	{
		return MeshGeometry::Box(Float3{0, 0, 0}, Float3{1, 1, 1});
	}

	[[nodiscard]] PhongMaterial Grey50()
	{
		PhongMaterial m;
		m.diffuseColor = ColorF{0.5, 0.5, 0.5, 1.0};
		return m;
	}

	// Grey50 with ambient and emission colours whose channels differ, for the tests that compare the lit shader's
	// forms, and its shiny variant (a highlight).
	[[nodiscard]] PhongMaterial PlainLit()
	{
		PhongMaterial m = Grey50();
		m.ambientColor = ColorF{0.9, 0.7, 0.3, 1};
		m.emissionColor = ColorF{0.013, 0.1, 0.0037, 1};
		return m;
	}

	[[nodiscard]] PhongMaterial ShinyLit()
	{
		PhongMaterial m = PlainLit();
		m.specularColor = ColorF{0.8, 0.9, 1.0, 1};
		m.shininess = 7.5;
		return m;
	}

	// The three faces the eye sees, by their centres and normals.
	struct Face
	{
		Float3 center;
		Float3 normal;
	};
	const Face Front{{0, 0, -0.5f}, {0, 0, -1}};
	const Face Top{{0, 0.5f, 0}, {0, 1, 0}};
	const Face Left{{-0.5f, 0, 0}, {-1, 0, 0}};

	[[nodiscard]] Color Expected(const Face& face, const Float3& sunColor = Float3{1, 1, 1}, const double d = 0.5)
	{
		return Color{static_cast<uint8>(Lit(face.normal, sunColor, d, 0)),
		             static_cast<uint8>(Lit(face.normal, sunColor, d, 1)),
		             static_cast<uint8>(Lit(face.normal, sunColor, d, 2)), 255};
	}

	class GL4Renderer3D : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Scene::SetBackground(ColorF{0, 0, 0, 1});
			Renderer().clear();
			Graphics3D::SetCameraTransform(Camera(), Eye);
		}

		void TearDown() override
		{
			Graphics3D::SetLocalTransform(Mat4x4::Identity());
			Graphics3D::SetSunColor(ColorF{1, 1, 1, 1});
			Graphics3D::SetDepthStencilState(DepthStencilState::Default3D());
			Graphics3D::SetRasterizerState(RasterizerState{FillMode::Solid, CullMode::Back});
			Graphics3D::SetRenderTarget(none);
			Renderer().flush();
			Scene::SetBackground(Scene::DefaultBackgroundColor);
		}

		[[nodiscard]] static const Image& Frame()
		{
			Renderer().flush();
			EXPECT_TRUE(Renderer().captureScreenshot());
			return Renderer().getScreenCapture();
		}

		[[nodiscard]] static std::vector<uint32> RecordedKinds()
		{
			const auto& list = Renderer3D().getRecorder().getCommandList();
			std::vector<uint32> kinds;
			for (size_t i = Renderer3DRecorder::OpeningCommandCount; i < list.size(); ++i)
			{
				kinds.push_back(static_cast<uint32>(list[i].kind));
			}
			return kinds;
		}
	};

	TEST_F(GL4Renderer3D, LitBoxShowsItsOutwardFacesInTheOrderOfTheLightingFormula)
	{
		const Mesh box{UnitBox()};
		ASSERT_FALSE(box.isEmpty());
		box.draw(Grey50());
		const Image& frame = Frame();

		// Facing the sun most, then half towards it, then away from it (ambient only).
		const Color front = Expected(Front);
		const Color top = Expected(Top);
		const Color left = Expected(Left);
		ASSERT_GT(front.r, top.r);
		ASSERT_GT(top.r, left.r);
		EXPECT_TRUE(PixelNear(frame, Project(Front.center), front));
		EXPECT_TRUE(PixelNear(frame, Project(Top.center), top));
		EXPECT_TRUE(PixelNear(frame, Project(Left.center), left));
		// Outside the box: the background.
		EXPECT_TRUE(PixelNear(frame, Project(Float3{1.5f, 0, -0.5f}), Grey(0)));
		EXPECT_EQ(Graphics3D::GetStat().drawCalls, 1u);
		EXPECT_EQ(Graphics3D::GetStat().triangleCount, 12u);
	}

	TEST_F(GL4Renderer3D, BackFacesAreCulledEvenWithoutTheDepthTest)
	{
		const Mesh box{UnitBox()};
		// Without depth the far faces, drawn after the near ones, would cover them unless culled.
		Graphics3D::SetDepthStencilState(DepthStencilState{false, false, DepthFunc::Always});
		box.draw(Grey50());
		const Image& frame = Frame();
		EXPECT_TRUE(PixelNear(frame, Project(Front.center), Expected(Front)));
		EXPECT_TRUE(PixelNear(frame, Project(Top.center), Expected(Top)));
		EXPECT_TRUE(PixelNear(frame, Project(Left.center), Expected(Left)));
	}

	TEST_F(GL4Renderer3D, AnInsideOutBoxShowsOnlyItsFarFaces)
	{
		MeshGeometry geometry = UnitBox();
		for (auto& t : geometry.indices)
		{
			std::swap(t.i1, t.i2);
		}
		const Mesh inverted{geometry};
		inverted.draw(Grey50());
		const Image& frame = Frame();
		// Through the front face's centre the eye now sees the inside of the bottom face, lit as the bottom
		// (facing away from the sun: ambient only), not the front face.
		const Point p = Project(Front.center);
		EXPECT_TRUE(PixelNear(frame, p, Expected(Face{{0, -0.5f, 0}, {0, -1, 0}})));
		EXPECT_FALSE(PixelNear(frame, p, Expected(Front), 20));
	}

	TEST_F(GL4Renderer3D, NearerSurfacesWinWhateverTheDrawOrder)
	{
		const Mesh box{UnitBox()};
		// A small box in front of the front face, drawn first, then the big one: the small one stays visible.
		PhongMaterial bright;
		bright.emissionColor = ColorF{1, 0, 0, 1};
		bright.diffuseColor = ColorF{0, 0, 0, 1};
		Graphics3D::SetLocalTransform(Mat4x4::Scale(Float3{0.2f, 0.2f, 0.2f}) *
		                              Mat4x4::Translate(Float3{0, 0, -0.8f}));
		box.draw(bright);
		Graphics3D::SetLocalTransform(Mat4x4::Identity());
		box.draw(Grey50());
		const Image& frame = Frame();
		EXPECT_TRUE(PixelNear(frame, Project(Float3{0, 0, -0.9f}), Color{255, 0, 0, 255}));
		EXPECT_TRUE(PixelNear(frame, Project(Top.center), Expected(Top)));
	}

	// The scene's depth buffer comes with the first 3D draw: a 2D frame makes none, and the frame that makes it
	// finds it cleared (a scene smaller than the window also makes its resolve target only when composed).
	TEST_F(GL4Renderer3D, TheSceneGetsItsDepthBufferWithTheFirstThreeDDraw)
	{
		GL4BackBuffer& backBuffer = Renderer().getBackBuffer();
		const Point before = backBuffer.getSceneBufferSize();
		backBuffer.setSceneBufferSize(Point{640, 480});
		ASSERT_EQ(backBuffer.getSceneBufferSize(), (Point{640, 480}));
		EXPECT_FALSE(backBuffer.hasSceneDepth());

		Renderer().clear();
		Renderer2D().addRect(FloatRect{10.0, 10.0, 50.0, 50.0}, Float4{0, 1, 0, 1});
		EXPECT_TRUE(PixelNear(Frame(), Point{30, 30}, Color{0, 255, 0, 255}));
		EXPECT_FALSE(backBuffer.hasSceneDepth());

		Renderer().clear();
		Graphics3D::SetCameraTransform(Camera(), Eye);
		const Mesh box{UnitBox()};
		PhongMaterial bright;
		bright.emissionColor = ColorF{1, 0, 0, 1};
		bright.diffuseColor = ColorF{0, 0, 0, 1};
		Graphics3D::SetLocalTransform(Mat4x4::Scale(Float3{0.2f, 0.2f, 0.2f}) *
		                              Mat4x4::Translate(Float3{0, 0, -0.8f}));
		box.draw(bright);
		Graphics3D::SetLocalTransform(Mat4x4::Identity());
		box.draw(Grey50());
		const Image& frame = Frame();
		EXPECT_TRUE(backBuffer.hasSceneDepth());
		EXPECT_TRUE(PixelNear(frame, Project(Float3{0, 0, -0.9f}), Color{255, 0, 0, 255}));
		EXPECT_TRUE(PixelNear(frame, Project(Top.center), Expected(Top)));

		backBuffer.setSceneBufferSize(before);
		Renderer().clear();
		Graphics3D::SetCameraTransform(Camera(), Eye);
	}

	TEST_F(GL4Renderer3D, LinesDrawOverTheBoxAndHideBehindIt)
	{
		const Mesh box{UnitBox()};
		box.draw(Grey50());
		// In front of the front face, then inside the box.
		Graphics3D::DrawLine(Vec3{-0.4, -0.2, -0.7}, Vec3{0.4, -0.2, -0.7}, ColorF{1, 0, 0, 1});
		Graphics3D::DrawLine(Vec3{-0.3, 0.1, 0.0}, Vec3{0.3, 0.1, 0.0}, ColorF{1, 0, 0, 1});
		const Image& frame = Frame();
		EXPECT_TRUE(RedNear(frame, Project(Float3{0, -0.2f, -0.7f})));
		EXPECT_FALSE(RedNear(frame, Project(Float3{0, 0.1f, 0.0f})));
		// The line leaves the front face's colour untouched away from it.
		EXPECT_TRUE(PixelNear(frame, Project(Float3{0, 0.25f, -0.5f}), Expected(Front)));
		EXPECT_EQ(Graphics3D::GetStat().drawCalls, 2u);
	}

	TEST_F(GL4Renderer3D, TheTwoDPassLandsOverTheThreeDPass)
	{
		const Mesh box{UnitBox()};
		const Point p = Project(Front.center);
		// Recorded before the box, drawn after it.
		Renderer2D().addRect(FloatRect{p.x - 4.0, p.y - 4.0, p.x + 4.0, p.y + 4.0}, Float4{0, 1, 0, 1});
		box.draw(Grey50());
		const Image& frame = Frame();
		EXPECT_TRUE(PixelNear(frame, p, Color{0, 255, 0, 255}));
		EXPECT_TRUE(PixelNear(frame, Project(Top.center), Expected(Top)));
	}

	TEST_F(GL4Renderer3D, AFrameThatOnlyChangesStatesDrawsNothingAndItsStatesReachTheNextDraw)
	{
		const DepthStencilState before = Renderer().getDepthStencilState().current();
		const BlendState blendBefore = Renderer().getBlendState().current();
		Graphics3D::SetSunColor(ColorF{1, 0, 0, 1});
		Graphics3D::SetBlendState(BlendState::Default2D());
		Graphics3D::SetBlendState(BlendState::Default3D());
		Graphics3D::SetDepthStencilState(DepthStencilState{true, true, DepthFunc::GreaterEqual});
		Renderer3D().flush();
		// Nothing reached the GPU's state managers.
		EXPECT_EQ(Renderer().getDepthStencilState().current(), before);
		EXPECT_EQ(Renderer().getBlendState().current(), blendBefore);
		const Image& empty = Frame();
		EXPECT_TRUE(PixelNear(empty, Project(Front.center), Grey(0)));

		Renderer().clear();
		const Mesh box{UnitBox()};
		box.draw(Grey50());
		const Image& frame = Frame();
		EXPECT_TRUE(PixelNear(frame, Project(Front.center), Expected(Front, Float3{1, 0, 0})));
	}

	TEST_F(GL4Renderer3D, TheMaterialDecidesWhetherTheTextureIsSampled)
	{
		Image blue{Point{4, 4}, Color{0, 0, 255, 255}};
		const Texture texture{blue};
		const Mesh box{UnitBox()};
		PhongMaterial sampled = Grey50();
		sampled.hasTexture = true;
		box.draw(texture, sampled);
		const Image& textured = Frame();
		EXPECT_TRUE(PixelNear(textured, Project(Front.center), Color{0, 0, Expected(Front).b, 255}));

		Renderer().clear();
		box.draw(texture, Grey50());
		const Image& frame = Frame();
		EXPECT_TRUE(PixelNear(frame, Project(Front.center), Expected(Front)));
	}

	TEST_F(GL4Renderer3D, SpecularHighlightOnlyOnSunlitFaces)
	{
		const Mesh box{UnitBox()};
		PhongMaterial shiny = Grey50();
		shiny.specularColor = ColorF{1, 1, 1, 1};
		shiny.shininess = 1.0;
		box.draw(shiny);
		const Image& frame = Frame();
		// The sunlit front face gains a highlight; the left face faces away from the sun and keeps ambient only.
		EXPECT_GT(frame[Project(Front.center).y][Project(Front.center).x].r, Expected(Front).r + 20);
		EXPECT_TRUE(PixelNear(frame, Project(Left.center), Expected(Left)));
	}

	// Materials that need no texture sample or no highlight are drawn by shorter forms of the lit shader; each
	// must give the general shader's very bytes. The reference frame draws the same boxes with the general shader
	// set as a custom pixel shader, which the renderer never swaps.
	TEST_F(GL4Renderer3D, ShorterFormsOfTheLitShaderDrawTheGeneralShadersBytes)
	{
		Image gradient{Point{8, 8}};
		for (int32 y = 0; y < 8; ++y)
		{
			for (int32 x = 0; x < 8; ++x)
			{
				gradient[y][x] = Color{static_cast<uint8>(30 * x + 17), static_cast<uint8>(31 * y + 5),
				                       static_cast<uint8>(200 - 9 * (x + y)), 255};
			}
		}
		const Texture texture{gradient};
		const PixelShader general{GLSL{Resource(U"engine/shader/glsl/forward3d.frag"),
		                               {{U"PSPerFrame", 0}, {U"PSPerView", 1}, {U"PSPerMaterial", 3}}}};
		ASSERT_FALSE(general.isEmpty());
		const Mesh box{UnitBox()};

		struct Case
		{
			const char* name;
			bool textured;
			PhongMaterial material;
			ColorF sun;
		};
		const PhongMaterial plain = PlainLit();
		const PhongMaterial shiny = ShinyLit();
		PhongMaterial sampled = plain;
		sampled.hasTexture = true;
		sampled.diffuseColor = ColorF{0.77, 0.61, 0.93, 0.5};
		PhongMaterial sampledShiny = sampled;
		sampledShiny.specularColor = shiny.specularColor;
		sampledShiny.shininess = 3.25;
		PhongMaterial flatPower = plain;
		flatPower.shininess = 0.0;
		const Case cases[] = {
		    {"untextured, no highlight", false, plain, ColorF{1, 1, 1, 1}},
		    {"untextured, coloured sun", false, plain, ColorF{0.83, 1.21, 0.37, 1}},
		    {"untextured, highlight", false, shiny, ColorF{0.83, 1.21, 0.37, 1}},
		    {"texture bound, not sampled", true, plain, ColorF{1, 1, 1, 1}},
		    {"textured, no highlight", true, sampled, ColorF{0.9, 0.95, 1.1, 1}},
		    {"textured, highlight", true, sampledShiny, ColorF{1, 1, 1, 1}},
		    {"no highlight colour, zero shininess", false, flatPower, ColorF{1, 1, 1, 1}},
		};
		// Bilinear sampling: llvmpipe's anisotropic filter (the 3D default) walks for minutes over these faces
		// seen edge-on, with the general shader as with the shorter one.
		Graphics3D::SetSamplerState(ShaderStage::Pixel, 0, SamplerState::FromPredefined(1));
		for (const Case& c : cases)
		{
			SCOPED_TRACE(c.name);
			const auto drawBoxes = [&](const bool withGeneral) {
				Renderer().clear();
				Graphics3D::SetSunColor(c.sun);
				for (int32 i = 0; i < 3; ++i)
				{
					if (withGeneral)
					{
						Graphics3D::SetCustomPixelShader(general);
					}
					Graphics3D::SetLocalTransform(Mat4x4::RotateY(0.4 * i + 0.2) *
					                              Mat4x4::Translate(Float3{(i - 1) * 0.9f, 0.2f * i, 0.3f * i}));
					if (c.textured)
					{
						box.draw(texture, c.material);
					}
					else
					{
						box.draw(c.material);
					}
				}
				return Image{Frame()};
			};
			const Image chosen = drawBoxes(false);
			const Image reference = drawBoxes(true);
			ASSERT_EQ(chosen.size(), reference.size());
			int32 differing = 0;
			for (int32 y = 0; y < chosen.height(); ++y)
			{
				for (int32 x = 0; x < chosen.width(); ++x)
				{
					differing += (chosen[y][x] != reference[y][x]) ? 1 : 0;
				}
			}
			EXPECT_EQ(differing, 0);
			// The boxes cover part of the frame and are lit, not just the background.
			EXPECT_NE(chosen[Project(Float3{0, 0, -0.5f}).y][Project(Float3{0, 0, -0.5f}).x], Grey(0));
		}
		Graphics3D::SetSamplerState(ShaderStage::Pixel, 0, SamplerState::FromPredefined(SamplerState::Default3DIndex));
		Renderer3D().flush();
	}

	// While the standard vertex shader is chosen, the short forms read their constants from a second form of it;
	// a frame that mixes them with 3D lines, a custom vertex shader and the general shader must still draw each
	// mesh with its own vertex shader and give the general shader's bytes everywhere.
	TEST_F(GL4Renderer3D, MixedDrawsKeepTheirVertexShadersAndTheGeneralShadersBytes)
	{
		Image gradient{Point{4, 4}};
		for (int32 y = 0; y < 4; ++y)
		{
			for (int32 x = 0; x < 4; ++x)
			{
				gradient[y][x] = Color{static_cast<uint8>(60 * x + 11), static_cast<uint8>(50 * y + 40), 90, 255};
			}
		}
		const Texture texture{gradient};
		const PixelShader general{GLSL{Resource(U"engine/shader/glsl/forward3d.frag"),
		                               {{U"PSPerFrame", 0}, {U"PSPerView", 1}, {U"PSPerMaterial", 3}}}};
		// A custom vertex shader like the standard one that also moves the box a little: a draw that lost it to
		// the standard shader's other form would land elsewhere.
		const std::filesystem::path customPath =
		    std::filesystem::temp_directory_path() / ("zelvo-shifted-" + std::to_string(::getpid()) + ".vert");
		{
			std::ofstream file{customPath};
			file << R"(#version 410
layout(location = 0) in vec4 VertexPosition;
layout(location = 1) in vec3 VertexNormal;
layout(location = 2) in vec2 VertexUV;
layout(location = 0) out vec3 WorldPosition;
layout(location = 1) out vec2 UV;
layout(location = 2) out vec3 Normal;
out gl_PerVertex { vec4 gl_Position; };
layout(std140) uniform VSPerView { mat4x4 g_worldToProjected; };
layout(std140) uniform VSPerObject { mat4x4 g_localToWorld; };
layout(std140) uniform VSPerMaterial { vec4 g_uvTransform; };
void main()
{
	vec4 worldPosition = VertexPosition * g_localToWorld + vec4(0.0, 0.3, 0.0, 0.0);
	gl_Position = worldPosition * g_worldToProjected;
	WorldPosition = worldPosition.xyz;
	UV = VertexUV * g_uvTransform.xy + g_uvTransform.zw;
	Normal = VertexNormal * mat3x3(g_localToWorld);
}
)";
		}
		const VertexShader customVS{GLSL{TextCodec::FromUTF8(customPath.string()),
		                                 {{U"VSPerView", 1}, {U"VSPerObject", 2}, {U"VSPerMaterial", 3}}}};
		std::filesystem::remove(customPath);
		ASSERT_FALSE(general.isEmpty());
		ASSERT_FALSE(customVS.isEmpty());
		const Mesh box{UnitBox()};

		const PhongMaterial plain = PlainLit();
		const PhongMaterial shiny = ShinyLit();
		PhongMaterial sampledShiny = shiny;
		sampledShiny.hasTexture = true;

		enum class Step { Plain, Line, CustomVS, TexturedShiny, Shiny };
		const Step steps[] = {Step::Plain, Step::TexturedShiny, Step::Line, Step::Shiny, Step::CustomVS, Step::Plain};
		Graphics3D::SetSamplerState(ShaderStage::Pixel, 0, SamplerState::FromPredefined(1));
		const auto drawFrame = [&](const bool withGeneral) {
			Renderer().clear();
			Graphics3D::SetSunColor(ColorF{0.83, 1.21, 0.37, 1});
			int32 i = 0;
			for (const Step step : steps)
			{
				Graphics3D::SetCustomVertexShader((step == Step::CustomVS) ? Optional<VertexShader>{customVS} : none);
				Graphics3D::SetCustomPixelShader(withGeneral ? Optional<PixelShader>{general} : none);
				Graphics3D::SetLocalTransform(Mat4x4::Scale(Float3{0.6f, 0.6f, 0.6f}) * Mat4x4::RotateY(0.3 * i) *
				                              Mat4x4::Translate(Float3{(i - 2.5f) * 0.7f, 0.15f * i, 0.2f * i}));
				switch (step)
				{
				case Step::Line:
					Graphics3D::SetLocalTransform(Mat4x4::Identity());
					Graphics3D::DrawLine(Vec3{-2, -0.5, -1}, Vec3{2, 1, -1}, ColorF{1, 0, 0, 1});
					break;
				case Step::TexturedShiny:
					box.draw(texture, sampledShiny);
					break;
				case Step::Shiny:
					box.draw(shiny);
					break;
				default:
					box.draw(plain);
					break;
				}
				++i;
			}
			Graphics3D::SetCustomVertexShader(none);
			Graphics3D::SetCustomPixelShader(none);
			return Image{Frame()};
		};
		const Image chosen = drawFrame(false);
		const Image reference = drawFrame(true);
		ASSERT_EQ(chosen.size(), reference.size());
		int32 differing = 0;
		int32 lit = 0;
		for (int32 y = 0; y < chosen.height(); ++y)
		{
			for (int32 x = 0; x < chosen.width(); ++x)
			{
				differing += (chosen[y][x] != reference[y][x]) ? 1 : 0;
				lit += (chosen[y][x] != Grey(0)) ? 1 : 0;
			}
		}
		EXPECT_EQ(differing, 0);
		// Every box and the line left pixels of their own.
		EXPECT_GT(lit, 2000);
		Graphics3D::SetSamplerState(ShaderStage::Pixel, 0, SamplerState::FromPredefined(SamplerState::Default3DIndex));
		Renderer3D().flush();
	}

	TEST_F(GL4Renderer3D, MeshLineMeshRecordsTheRendererSequence)
	{
		const Mesh box{UnitBox()};
		const Float4 colors[2] = {Float4{1, 0, 0, 1}, Float4{1, 0, 0, 1}};
		const PhongMaterial material;
		Renderer3D().flush();
		Renderer3D().addMesh(0, 36, box, material);
		Renderer3D().addLine3D(Float3{0, 0, 0}, Float3{1, 1, 1}, colors);
		Renderer3D().addMesh(0, 36, box, material);
		EXPECT_EQ(RecordedKinds(), (std::vector<uint32>{27, 28, 50, 2, 26, 50, 3, 26, 50, 2}));
		// The first line of the frame got base index 0.
		EXPECT_EQ(Renderer3D().getLineBatch().indices()[0], 0u);
		EXPECT_EQ(Renderer3D().getLineBatch().indices()[1], 1u);
		Renderer3D().flush();
		EXPECT_FALSE(Renderer3D().getRecorder().hasDraws());
	}

	TEST_F(GL4Renderer3D, ADrawBeyondTheMeshIsRefused)
	{
		const Mesh box{UnitBox()};
		LogCapture log;
		Renderer3D().addMesh(30, 9, box, PhongMaterial{});
		Renderer3D().addMesh(~uint32{0}, 6, box, PhongMaterial{});
		box.drawSubset(11, 2);
		EXPECT_FALSE(Renderer3D().getRecorder().hasDraws());
		EXPECT_EQ(log.lines().size(), 3u);
		// The last triangle alone is fine.
		box.drawSubset(11, 1);
		EXPECT_TRUE(Renderer3D().getRecorder().hasDraws());
		Renderer3D().flush();
	}

	TEST_F(GL4Renderer3D, RegionUVTransformAndKeptHandles)
	{
		const Mesh box{UnitBox()};
		{
			const Texture texture{Image{Point{8, 8}, Color{255, 255, 255, 255}}};
			const TextureRegion region{texture, 0.25f, 0.5f, 0.75f, 1.0f, 4, 4};
			Renderer3D().addTexturedMesh(0, 36, box, region, PhongMaterial{});
		}
		const Renderer3DRecorder& recorder = Renderer3D().getRecorder();
		EXPECT_EQ(recorder.getUVTransform(), (Float4{0.5f, 0.5f, 0.25f, 0.5f}));
		// The dropped texture and the mesh live until the frame's commands have run.
		EXPECT_EQ(recorder.keptTextureCount(), 1u);
		EXPECT_EQ(recorder.keptMeshCount(), 1u);
		Renderer3D().flush();
		EXPECT_EQ(recorder.keptTextureCount(), 0u);
		EXPECT_EQ(recorder.getUVTransform(), (Float4{1, 1, 0, 0}));
	}

	TEST_F(GL4Renderer3D, RenderTargetUnbindsItselfFromTextureSlotsFirst)
	{
		const RenderTexture target{Point{32, 32}, TextureFormat::R8G8B8A8_Unorm, true};
		// The camera of SetUp becomes the frame's opening value, so only what follows is recorded.
		Renderer3D().flush();
		const Mesh box{UnitBox()};
		box.draw(Grey50());
		Graphics3D::SetPSTexture(3, target);
		box.draw(Grey50());
		Graphics3D::SetRenderTarget(target);
		const Renderer3DRecorder& recorder = Renderer3D().getRecorder();
		const auto& list = recorder.getCommandList();
		// The unbinding is committed at once, before the target change, which waits for the next commit.
		ASSERT_EQ(RecordedKinds(), (std::vector<uint32>{27, 28, 50, 2, 45, 2, 45}));
		EXPECT_EQ(recorder.getPSTexture(3, list.back().index), Renderer3DRecorder::NoneID);
		EXPECT_EQ(recorder.getPSTexture(3, list[list.size() - 3].index), target.id().value());
		ASSERT_TRUE(Graphics3D::GetRenderTarget().has_value());
		EXPECT_EQ(Graphics3D::GetRenderTarget()->id(), target.id());

		// A line after the change commits the input layout before the target.
		Graphics3D::DrawLine(Vec3{0, 0, 0}, Vec3{1, 0, 0}, ColorF{1, 0, 0, 1});
		Graphics3D::SetRenderTarget(none);
		const std::vector<uint32> kinds = RecordedKinds();
		const std::vector<uint32> tail(kinds.begin() + 7, kinds.end());
		EXPECT_EQ(tail, (std::vector<uint32>{26, 25, 50}));
		Renderer3D().flush();
	}

	TEST_F(GL4Renderer3D, DrawsIntoARenderTextureWithDepth)
	{
		const RenderTexture target{Point{64, 64}, ColorF{0, 0, 0, 1}, TextureFormat::R8G8B8A8_Unorm, true};
		target.clear(ColorF{0, 0, 0, 1});
		Graphics3D::SetRenderTarget(target);
		Graphics3D::SetViewport(Rect{0, 0, 64, 64});
		const Mat4x4 camera = Mat4x4::LookAt(Vec3{0, 0, -3}, Vec3{0, 0, 0}) * Mat4x4::PerspectiveFov(0.9, 1.0, 0.1, 10.0);
		Graphics3D::SetCameraTransform(camera, Vec3{0, 0, -3});
		const Mesh box{UnitBox()};
		box.draw(Grey50());
		Graphics3D::SetViewport(none);
		Graphics3D::SetRenderTarget(none);
		Renderer3D().flush();
		Image image;
		target.readAsImage(image);
		ASSERT_EQ(image.size(), (Point{64, 64}));
		// The front face fills the middle; the corners stay clear.
		EXPECT_TRUE(PixelNear(image, Point{32, 32}, Expected(Front)));
		EXPECT_TRUE(PixelNear(image, Point{1, 1}, Grey(0)));
	}

	TEST_F(GL4Renderer3D, CustomShadersLastUntilTheEndOfTheFrame)
	{
		const VertexShader custom{GLSL{Resource(U"engine/shader/glsl/forward3d.vert"),
		                               {{U"VSPerView", 1}, {U"VSPerObject", 2}, {U"VSPerMaterial", 3}}}};
		ASSERT_FALSE(custom.isEmpty());
		Graphics3D::SetCustomVertexShader(custom);
		ASSERT_TRUE(Graphics3D::GetCustomVertexShader().has_value());
		const Mesh box{UnitBox()};
		box.draw(Grey50());
		// The mesh draw left the custom shader in place.
		EXPECT_EQ(Renderer3D().getRecorder().getVS(), custom.id().value());
		const Image& frame = Frame();
		EXPECT_TRUE(PixelNear(frame, Project(Front.center), Expected(Front)));
		EXPECT_FALSE(Graphics3D::GetCustomVertexShader().has_value());

		// A null shader clears it and the next draw goes back to the engine's shader.
		Graphics3D::SetCustomVertexShader(custom);
		Graphics3D::SetCustomVertexShader(VertexShader{});
		EXPECT_FALSE(Graphics3D::GetCustomVertexShader().has_value());
		box.draw(Grey50());
		EXPECT_NE(Renderer3D().getRecorder().getVS(), custom.id().value());
		Renderer3D().flush();
	}

	TEST_F(GL4Renderer3D, CameraBlockReachesTheGPUCopyTransposedWithYNegated)
	{
		const Mesh box{UnitBox()};
		box.draw(Grey50());
		Renderer3D().flush();
		const Mat4x4 m = Camera();
		const VSPerView& view = Renderer3D().getVSPerView();
		EXPECT_EQ(view.g_worldToProjected[1], (Float4{-m.m[0][1], -m.m[1][1], -m.m[2][1], -m.m[3][1]}));
		EXPECT_EQ(view.g_worldToProjected[2], (Float4{m.m[0][2], m.m[1][2], m.m[2][2], m.m[3][2]}));
	}

	// Constant blocks reach the GPU only when a draw needs a changed one, and the draws still see the right ones.
	TEST_F(GL4Renderer3D, ABlockIsUploadedOnlyWhenADrawNeedsItChanged)
	{
		constexpr size_t ObjectBlock = 1;
		constexpr size_t MaterialBlock = 5;
		constexpr int Boxes = 5;
		const Mesh box{UnitBox()};
		PhongMaterial red;
		red.diffuseColor = ColorF{0, 0, 0, 1};
		red.emissionColor = ColorF{1, 0, 0, 1};
		const Mat4x4 shared = Mat4x4::Scale(Float3{0.3f, 0.3f, 0.3f});
		// Small boxes side by side along x, each seen through its front face's centre.
		const auto placed = [](const int i) {
			return Mat4x4::Scale(Float3{0.3f, 0.3f, 0.3f}) * Mat4x4::Translate(Float3{(i - 2) * 0.5f, 0, 0});
		};
		const auto frontOf = [](const int i) { return Project(Float3{(i - 2) * 0.5f, 0, -0.15f}); };
		const auto drawAll = [&](const auto& transform, const auto& material) {
			for (int i = 0; i < Boxes; ++i)
			{
				Graphics3D::SetLocalTransform(transform(i));
				box.draw(material(i));
			}
		};
		const auto same = [&](int) { return shared; };
		const auto grey = [](int) { return Grey50(); };

		// The first frame gives the GPU whatever earlier tests left different.
		drawAll(same, grey);
		(void)Frame();
		Renderer().clear();

		// The same frame again: nothing to upload, and the box is still drawn with its blocks.
		drawAll(same, grey);
		const Image& unchanged = Frame();
		EXPECT_EQ(Renderer3D().getUploadStat().total(), 0u);
		EXPECT_EQ(Graphics3D::GetStat().drawCalls, static_cast<uint32>(Boxes));
		EXPECT_TRUE(PixelNear(unchanged, frontOf(2), Expected(Front)));
		Renderer().clear();

		// A new transform per draw with one material: one object-block upload per draw, nothing else.
		drawAll(placed, grey);
		const Image& moved = Frame();
		EXPECT_EQ(Renderer3D().getUploadStat().blockUploads[ObjectBlock], static_cast<uint32>(Boxes));
		EXPECT_EQ(Renderer3D().getUploadStat().total(), static_cast<uint32>(Boxes));
		for (int i = 0; i < Boxes; ++i)
		{
			EXPECT_TRUE(PixelNear(moved, frontOf(i), Expected(Front))) << "box " << i;
		}
		Renderer().clear();

		// Alternating materials: one material upload per change (the first draw keeps the last frame's grey);
		// every box shows its own material.
		drawAll(placed, [&](const int i) { return ((i % 2) == 1) ? red : Grey50(); });
		const Image& mixed = Frame();
		EXPECT_EQ(Renderer3D().getUploadStat().blockUploads[MaterialBlock], static_cast<uint32>(Boxes - 1));
		EXPECT_EQ(Renderer3D().getUploadStat().blockUploads[ObjectBlock], static_cast<uint32>(Boxes));
		EXPECT_EQ(Renderer3D().getUploadStat().total(), static_cast<uint32>(2 * Boxes - 1));
		for (int i = 0; i < Boxes; ++i)
		{
			EXPECT_TRUE(PixelNear(mixed, frontOf(i), ((i % 2) == 1) ? Color{255, 0, 0, 255} : Expected(Front)))
			    << "box " << i;
		}
	}
}
