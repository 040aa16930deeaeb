// The pipeline-state managers issue only the GL calls of the fields that changed; counted through the wrapper of
// their GL entry points.
#include <gtest/gtest.h>
#include <vector>
#include "GLTestSupport.hpp"
#include "graphics/gl4/GL4StateManagers.hpp"

namespace
{
	using namespace zlv;
	using namespace zlv::test;

	// One recorded GL call. The arguments are converted to uint32, so calls of different
	// signatures fit in one log and can be compared by position.
	struct Call
	{
		std::string name;
		std::vector<uint32> args;
	};

	// The recorders below capture nothing and append here, so the log has to live at namespace
	// scope. Its order is the order of the calls, which the index checks rely on.
	std::vector<Call> g_calls;

	// Swaps the state managers' GL entry points for recorders while a test runs. The recorded
	// calls don't reach OpenGL, so these tests prove what a manager issues and not what the driver
	// then holds.
	class CountedStateCalls : public testing::Test
	{
	protected:
		void SetUp() override
		{
			g_calls.clear();
			GL4::StateCalls& gl = GL4::GetStateCalls();
			gl.enable = [](GLenum c) { g_calls.push_back({"enable", {c}}); };
			gl.disable = [](GLenum c) { g_calls.push_back({"disable", {c}}); };
			gl.colorMask = [](GLboolean r, GLboolean g, GLboolean b, GLboolean a) {
				g_calls.push_back({"colorMask", {r, g, b, a}});
			};
			gl.blendEquationSeparate = [](GLenum c, GLenum a) { g_calls.push_back({"blendEquationSeparate", {c, a}}); };
			gl.blendFuncSeparate = [](GLenum s, GLenum d, GLenum sa, GLenum da) {
				g_calls.push_back({"blendFuncSeparate", {s, d, sa, da}});
			};
			gl.polygonMode = [](GLenum f, GLenum m) { g_calls.push_back({"polygonMode", {f, m}}); };
			gl.frontFace = [](GLenum m) { g_calls.push_back({"frontFace", {m}}); };
			gl.cullFace = [](GLenum m) { g_calls.push_back({"cullFace", {m}}); };
			gl.polygonOffset = [](GLfloat f, GLfloat u) {
				// The casts drop fractions, so the log can tell only whole offsets apart. The
				// rasterizer test compares just the name of this call.
				g_calls.push_back({"polygonOffset", {static_cast<uint32>(f), static_cast<uint32>(u)}});
			};
			gl.depthMask = [](GLboolean f) { g_calls.push_back({"depthMask", {f}}); };
			gl.depthFunc = [](GLenum f) { g_calls.push_back({"depthFunc", {f}}); };
			gl.bindSampler = [](GLuint unit, GLuint sampler) { g_calls.push_back({"bindSampler", {unit, sampler}}); };
		}

		// The call table outlives the test. Without this reset, state managers used by later tests
		// in the same process would go on filling the log instead of setting GL state.
		void TearDown() override { GL4::ResetStateCalls(); }
	};

	TEST_F(CountedStateCalls, BlendStateRepeatsAreFreeAndAMaskChangeIsOneCall)
	{
		GL4BlendState blend;
		// Drops whatever construction issued, so that the counts below belong to set() alone.
		g_calls.clear();
		// A new manager already holds the 2D default, so setting it differs in no field and issues
		// nothing.
		blend.set(BlendState::Default2D());
		EXPECT_TRUE(g_calls.empty());

		BlendState redOnly = BlendState::Default2D();
		// The three cleared bits are colour write flags of the packed value: the expected mask
		// keeps red at 1 and turns green, blue and alpha to 0.
		redOnly.value &= ~((1u << 2) | (1u << 17) | (1u << 18));
		blend.set(redOnly);
		ASSERT_EQ(g_calls.size(), 1u);
		EXPECT_EQ(g_calls[0].name, "colorMask");
		EXPECT_EQ(g_calls[0].args, (std::vector<uint32>{1, 0, 0, 0}));
		g_calls.clear();
		blend.set(redOnly);
		EXPECT_TRUE(g_calls.empty());

		// Coming from the red-only state, two fields differ: blending goes off and the full mask
		// returns. The count of 2 also shows that no blend equation or function is sent along.
		blend.set(BlendState::Default3D());
		ASSERT_EQ(g_calls.size(), 2u);
		EXPECT_EQ(g_calls[0].name, "disable");
		EXPECT_EQ(g_calls[0].args[0], static_cast<uint32>(GL_BLEND));
		EXPECT_EQ(g_calls[1].name, "colorMask");
	}

	TEST_F(CountedStateCalls, RasterizerCullCodesAndAntialiasedLinesAlone)
	{
		GL4RasterizerState rasterizer;
		g_calls.clear();
		rasterizer.set(RasterizerState::FromPredefined(2));
		EXPECT_TRUE(g_calls.empty());

		// Code 3 culls the front faces (the y flip reverses winding), code 2 the back faces.
		rasterizer.set(RasterizerState{FillMode::Solid, CullMode::Back});
		// Leaving the unculled state takes three calls in a fixed order: enable, frontFace,
		// cullFace. The checks go by index, so reordering them in the manager breaks this test.
		ASSERT_EQ(g_calls.size(), 3u);
		EXPECT_EQ(g_calls[0].name, "enable");
		EXPECT_EQ(g_calls[1].name, "frontFace");
		EXPECT_EQ(g_calls[1].args[0], static_cast<uint32>(GL_CW));
		EXPECT_EQ(g_calls[2].args[0], static_cast<uint32>(GL_FRONT));
		g_calls.clear();
		rasterizer.set(RasterizerState{FillMode::Solid, CullMode::Front});
		ASSERT_EQ(g_calls.size(), 3u);
		EXPECT_EQ(g_calls[2].args[0], static_cast<uint32>(GL_BACK));

		g_calls.clear();
		// Only the antialiasing flag differs here. It has no GL call of its own, yet current()
		// must take it over, or the drawing code would read a stale value.
		rasterizer.set(RasterizerState{FillMode::Solid, CullMode::Front, false, true});
		EXPECT_TRUE(g_calls.empty());
		EXPECT_TRUE(rasterizer.current().antialiasedLine());

		// The cull mode stays Front, so neither frontFace nor cullFace may show up among the
		// calls. Comparing the whole list of names fixes their order as well as their number.
		rasterizer.set(RasterizerState{FillMode::Wireframe, CullMode::Front, true, true, 3});
		std::vector<std::string> names;
		for (const auto& call : g_calls)
		{
			names.push_back(call.name);
		}
		EXPECT_EQ(names, (std::vector<std::string>{"polygonMode", "enable", "enable", "enable", "polygonOffset"}));
	}

	TEST_F(CountedStateCalls, DepthComparisonFourIsLessEqual)
	{
		GL4DepthStencilState depth;
		g_calls.clear();
		depth.set(DepthStencilState::Default2D());
		EXPECT_TRUE(g_calls.empty());
		// The comparison is sent although the depth test is off: fields are compared one by one,
		// and a disabled test does not hold back the function.
		depth.set(DepthStencilState{false, false, DepthFunc::LessEqual});
		ASSERT_EQ(g_calls.size(), 1u);
		EXPECT_EQ(g_calls[0].name, "depthFunc");
		EXPECT_EQ(g_calls[0].args[0], static_cast<uint32>(GL_LEQUAL));
	}

	// The flag answers whether depth may have been written since it was last forgotten. The cases
	// try neither switch, each switch alone and both together; just the last combination arms it.
	TEST_F(CountedStateCalls, DepthWritesAreArmedOnlyByTheTestAndWritesTogether)
	{
		struct Case
		{
			DepthStencilState state;
			bool armed;
		};
		const Case cases[] = {
		    {DepthStencilState{false, false, DepthFunc::Always}, false},
		    {DepthStencilState{false, true, DepthFunc::Always}, false},
		    {DepthStencilState{true, false, DepthFunc::GreaterEqual}, false},
		    {DepthStencilState{true, true, DepthFunc::GreaterEqual}, true},
		    {DepthStencilState::Default3D(), true},
		};
		for (const Case& c : cases)
		{
			GL4DepthStencilState depth;
			EXPECT_FALSE(depth.depthWritesArmed());
			depth.set(c.state);
			// On failure the two digits name the case: 10 means the test is on and writes are off.
			EXPECT_EQ(depth.depthWritesArmed(), c.armed) << int{c.state.depthEnable} << int{c.state.depthWriteEnable};
			// Sticky until forgotten, even once a state without writes follows.
			depth.set(DepthStencilState::Default2D());
			EXPECT_EQ(depth.depthWritesArmed(), c.armed);
			depth.forgetDepthWrites();
			EXPECT_FALSE(depth.depthWritesArmed());
		}

		// A repeated state still arms, and forgetting while the writing state is current keeps it armed.
		GL4DepthStencilState depth;
		depth.set(DepthStencilState{true, true, DepthFunc::GreaterEqual});
		depth.forgetDepthWrites();
		EXPECT_TRUE(depth.depthWritesArmed());
		g_calls.clear();
		depth.set(DepthStencilState{true, true, DepthFunc::GreaterEqual});
		EXPECT_TRUE(g_calls.empty());
		EXPECT_TRUE(depth.depthWritesArmed());
	}

	TEST_F(CountedStateCalls, SamplerUnitsCachingAndTheLimit)
	{
		// The log isn't cleared after construction here, so the count of 2 below also demands that
		// the constructor binds no sampler.
		GL4SamplerState samplers;
		samplers.setVS(0, SamplerState::FromPredefined(7));
		samplers.setPS(0, SamplerState::FromPredefined(7));
		ASSERT_EQ(g_calls.size(), 2u);
		// Vertex slots sit 8 units above pixel slots: vertex slot 0 is unit 8, pixel slot 0 is
		// unit 0. Both get the same sampler object, because equal states share one cache entry.
		EXPECT_EQ(g_calls[0].args[0], 8u);
		EXPECT_EQ(g_calls[1].args[0], 0u);
		EXPECT_EQ(g_calls[0].args[1], g_calls[1].args[1]);
		EXPECT_EQ(samplers.cachedCount(), 1u);

		g_calls.clear();
		samplers.setPS(0, SamplerState::FromPredefined(7));
		EXPECT_TRUE(g_calls.empty());

		// Border colour alone: a second sampler object.
		SamplerState bordered = SamplerState::FromPredefined(9);
		samplers.setPS(1, bordered);
		bordered.borderColor = Float4{1, 0, 0, 1};
		samplers.setPS(1, bordered);
		// Three entries: predefined state 7, predefined state 9, and state 9 with a red border.
		EXPECT_EQ(samplers.cachedCount(), 3u);
		GLfloat border[4] = {};
		// The second argument of the last recorded bind is the sampler's GL name. This query goes
		// to the real context, past the recorders.
		glGetSamplerParameterfv(g_calls.back().args[1], GL_TEXTURE_BORDER_COLOR, border);
		EXPECT_EQ(border[0], 1.0f);

		// The 1025th distinct state empties the cache first.
		for (int32 i = 0; samplers.cachedCount() < GL4SamplerState::MaxSamplerCount; ++i)
		{
			SamplerState s = SamplerState::FromPredefined(0);
			// Each pass needs a state not yet cached, or the count would stop growing and the loop
			// would not end. The biases run 1, 2, 3 and so on.
			s.lodBias = static_cast<float>(i + 1);
			samplers.setPS(2, s);
		}
		SamplerState last = SamplerState::FromPredefined(0);
		// The loop used positive biases only, so -5 is sure to miss the full cache. Afterwards
		// this state is the single entry left.
		last.lodBias = -5.0f;
		samplers.setPS(2, last);
		EXPECT_EQ(samplers.cachedCount(), 1u);

		// The emptied cache forgot its bound slots: the next set of slot 0's old state binds again.
		g_calls.clear();
		samplers.setPS(0, SamplerState::FromPredefined(7));
		EXPECT_EQ(g_calls.size(), 1u);
	}
}
