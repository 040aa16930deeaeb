// The 3D command recorder on its own: opening commands, change detection, commit order, merged line draws and what
// survives a frame.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <vector>
#include "renderer/renderer3d/Renderer3DRecorder.hpp"

namespace zlv
{
	namespace
	{
		using Kind = Renderer3DCommandKind;

		// Drops the opening commands so that a test sees just what it recorded itself. Positions
		// in the result are therefore 50 lower than in the recorder's list, while the index inside
		// each command still refers to the recorder's own arrays.
		[[nodiscard]] std::vector<Renderer3DCommand> Recorded(const Renderer3DRecorder& recorder)
		{
			const auto& list = recorder.getCommandList();
			return {list.begin() + Renderer3DRecorder::OpeningCommandCount, list.end()};
		}

		// Turns the kinds into plain numbers, so that a whole sequence can be compared with a list
		// of literals and order, gaps and repeats are checked at once.
		[[nodiscard]] std::vector<uint32> Kinds(const std::vector<Renderer3DCommand>& commands)
		{
			std::vector<uint32> kinds;
			for (const auto& c : commands)
			{
				kinds.push_back(static_cast<uint32>(c.kind));
			}
			return kinds;
		}

		// Sixteen consecutive values from the base upwards. Different bases give unequal matrices,
		// and none of those used here equals the identity the recorder starts with.
		[[nodiscard]] Mat4x4 Distinct(const float base)
		{
			Mat4x4 m;
			for (int i = 0; i < 4; ++i)
			{
				for (int j = 0; j < 4; ++j)
				{
					m.m[i][j] = base + static_cast<float>(i * 4 + j);
				}
			}
			return m;
		}

		// Arbitrary ids, distinct from each other. The recorder compares and stores them, so these
		// tests need no real shader or mesh.
		constexpr uint64 ForwardVS = 11;
		constexpr uint64 ForwardPS = 12;
		constexpr uint64 MeshA = 7;

		// What a mesh draw of the renderer records, by id.
		void MeshDraw(Renderer3DRecorder& r, const uint64 mesh, const PSPerMaterial& material = PSPerMaterial{})
		{
			// The full state is requested for every draw, and the recorder's change detection
			// drops whatever is already in effect. A second identical draw thus adds just its draw
			// command.
			r.setVS(ForwardVS);
			r.setPS(ForwardPS);
			r.setInputLayout(0);
			r.setMesh(mesh);
			r.setUVTransform(Float4{1, 1, 0, 0});
			r.addDraw(0, 36, material, 1);
		}

		// What a line of the renderer records after it got its room in the batch.
		void LineDraw(Renderer3DRecorder& r)
		{
			// A line uses no mesh. Clearing it also means that the next mesh draw has to bind its
			// mesh again, even if it is the same one as before.
			r.clearMesh();
			r.setInputLayout(1);
			r.addLineIndices(2);
		}
	}

	TEST(Renderer3DRecorder, FreshRecorderHoldsTheFiftyOpeningCommands)
	{
		Renderer3DRecorder recorder;
		const auto& list = recorder.getCommandList();
		ASSERT_EQ(list.size(), 50u);
		std::vector<uint32> expected{1};
		// Kinds 4 to 53 are 50 values. Leaving out 33 gives 49, and the leading 1 makes 50 again.
		// Kind 33 binds constants, which have no opening value, and the draw kinds 2 and 3 are
		// absent as well.
		for (uint32 k = 4; k <= 53; ++k)
		{
			if (k != 33)
			{
				expected.push_back(k);
			}
		}
		EXPECT_EQ(Kinds({list.begin(), list.end()}), expected);
		for (const auto& c : list)
		{
			// Each opening command refers to value 0 of its array, which is why the checks below
			// read the opening state with index 0.
			EXPECT_EQ(c.index, 0u);
		}
		EXPECT_FALSE(recorder.hasDraws());
		// The opening values count as already recorded, so nothing is pending.
		EXPECT_EQ(recorder.getChanges(), 0u);

		// The default 3D states.
		EXPECT_EQ(recorder.getBlendState(0), BlendState::Default3D());
		EXPECT_EQ(recorder.getRasterizerState(0), (RasterizerState{FillMode::Solid, CullMode::Back}));
		// Greater-or-equal goes with the reversed depth of the projection, where nearer points
		// have larger values.
		EXPECT_EQ(recorder.getDepthStencilState(0), (DepthStencilState{true, true, DepthFunc::GreaterEqual}));
		EXPECT_EQ(recorder.getPSSamplerState(5, 0), SamplerState::FromPredefined(2));
		EXPECT_EQ(recorder.getVSSamplerState(0, 0), SamplerState::FromPredefined(2));
		EXPECT_EQ(recorder.getScissorRect(0), (Rect{0, 0, 0, 0}));
		// An unset viewport or render target is an empty optional, whereas an unset shader,
		// texture or mesh is the id NoneID.
		EXPECT_FALSE(recorder.getViewport(0).has_value());
		EXPECT_FALSE(recorder.getRenderTarget(0).has_value());
		EXPECT_EQ(recorder.getVS(0), Renderer3DRecorder::NoneID);
		EXPECT_EQ(recorder.getPSTexture(7, 0), Renderer3DRecorder::NoneID);
		EXPECT_EQ(recorder.getMesh(0), Renderer3DRecorder::NoneID);
		EXPECT_EQ(recorder.getCameraTransform(0), Mat4x4::Identity());
		EXPECT_EQ(recorder.getUVTransform(0), (Float4{1, 1, 0, 0}));
		EXPECT_EQ(recorder.getGlobalAmbientColor(0), (Float3{0.5f, 0.5f, 0.5f}));
		EXPECT_EQ(recorder.getSunDirection(0), (Float3{0.40824830532073975f, 0.40824830532073975f, -0.8164966106414795f}));
		EXPECT_EQ(recorder.getSunColor(0), (Float3{1, 1, 1}));
	}

	TEST(Renderer3DRecorder, ChangeUndoneBeforeTheNextDrawRecordsNothing)
	{
		Renderer3DRecorder recorder;
		// Each pair below requests another value and then the opening one again. The comparison
		// must be with the last recorded value, so the second call has to take back the pending
		// change that the first one made.
		recorder.setBlendState(BlendState::Default2D());
		recorder.setBlendState(BlendState::Default3D());
		recorder.setRasterizerState(RasterizerState{FillMode::Wireframe, CullMode::None});
		recorder.setRasterizerState(RasterizerState{FillMode::Solid, CullMode::Back});
		recorder.setDepthStencilState(DepthStencilState{});
		recorder.setDepthStencilState(DepthStencilState::Default3D());
		recorder.setSamplerState(ShaderStage::Pixel, 3, SamplerState::FromPredefined(6));
		recorder.setSamplerState(ShaderStage::Pixel, 3, SamplerState::FromPredefined(2));
		recorder.setScissorRect(Rect{1, 2, 3, 4});
		recorder.setScissorRect(Rect{0, 0, 0, 0});
		recorder.setViewport(Rect{0, 0, 10, 10});
		recorder.setViewport(none);
		recorder.setCameraTransform(Distinct(1));
		recorder.setCameraTransform(Mat4x4::Identity());
		recorder.setSunColor(Float3{1, 0, 0});
		recorder.setSunColor(Float3{1, 1, 1});
		recorder.setPSTexture(2, uint64{99});
		recorder.clearPSTexture(2);
		EXPECT_EQ(recorder.getChanges(), 0u);

		// A draw commits the pending changes ahead of itself. There are none, so its own command
		// stands alone.
		recorder.addDraw(0, 3, PSPerMaterial{});
		EXPECT_EQ(Kinds(Recorded(recorder)), (std::vector<uint32>{2}));
	}

	TEST(Renderer3DRecorder, GettersAnswerTheRequestedValueBeforeAnyCommit)
	{
		Renderer3DRecorder recorder;
		recorder.setCameraTransform(Distinct(3));
		recorder.setEyePosition(Float3{1, 2, 3});
		// Without an index a getter gives the requested value; with one it reads a recorded value.
		EXPECT_EQ(recorder.getCameraTransform(), Distinct(3));
		EXPECT_EQ(recorder.getEyePosition(), (Float3{1, 2, 3}));
		// A setter adds no command by itself, so the count is still that of the opening.
		EXPECT_EQ(recorder.getCommandList().size(), 50u);
	}

	TEST(Renderer3DRecorder, MeshLineMeshSequence)
	{
		Renderer3DRecorder recorder;
		// The first draw records 27, 28, 50 and 2. It has no 26, because input layout 0 is already
		// the opening value.
		MeshDraw(recorder, MeshA);
		LineDraw(recorder);
		MeshDraw(recorder, MeshA);
		recorder.commit();

		const auto recorded = Recorded(recorder);
		// The line changes the layout (26) and clears the mesh (50). Its draw (3) precedes the
		// next 26 and 50, so the lines are drawn with the state they were added under. Lines leave
		// the shaders alone, so 27 and 28 do not return.
		EXPECT_EQ(Kinds(recorded), (std::vector<uint32>{27, 28, 50, 2, 26, 50, 3, 26, 50, 2}));
		// The second draw is draw record 1; its mesh is value 3 of the mesh array (-1 at 0, 7, -1, 7).
		EXPECT_EQ(recorded[9].index, 1u);
		EXPECT_EQ(recorder.getMesh(recorded[8].index), MeshA);
		EXPECT_EQ(recorder.getMesh(recorded[5].index), Renderer3DRecorder::NoneID);
		EXPECT_EQ(recorder.getInputLayout(recorded[4].index), 1u);
		EXPECT_EQ(recorder.getLineDraw(recorded[6].index), 2u);
		EXPECT_TRUE(recorder.hasDraws());
	}

	TEST(Renderer3DRecorder, BackToBackLinesMergeIntoOneLineDraw)
	{
		Renderer3DRecorder recorder;
		// Only the first call changes anything, namely the layout, since the opening state has no
		// mesh to clear. With no state change between them, the lines can share one draw.
		for (int i = 0; i < 1000; ++i)
		{
			LineDraw(recorder);
		}
		// Nothing but the state change is recorded until the commit.
		EXPECT_EQ(recorder.getPendingLineIndexCount(), 2000u);
		// The pending total, 1,000 times 2, becomes a single draw and the counter returns to 0.
		recorder.commit();
		const auto recorded = Recorded(recorder);
		ASSERT_EQ(Kinds(recorded), (std::vector<uint32>{26, 3}));
		EXPECT_EQ(recorder.getLineDraw(recorded[1].index), 2000u);
		EXPECT_EQ(recorder.getPendingLineIndexCount(), 0u);
	}

	TEST(Renderer3DRecorder, EachMeshDrawKeepsItsMaterialInOrder)
	{
		Renderer3DRecorder recorder;
		PSPerMaterial red;
		red.g_diffuseColor = Float4{1, 0, 0, 1};
		PSPerMaterial blue;
		blue.g_diffuseColor = Float4{0, 0, 1, 1};
		MeshDraw(recorder, MeshA, red);
		MeshDraw(recorder, MeshA, blue);
		recorder.commit();
		// The second draw changes no state, so the two draw commands stand side by side. The
		// material has no state command of its own: it is stored once per draw, in draw order.
		EXPECT_EQ(Kinds(Recorded(recorder)), (std::vector<uint32>{27, 28, 50, 2, 2}));
		ASSERT_EQ(recorder.getMaterialCount(), 2u);
		EXPECT_EQ(recorder.getMaterial(0).g_diffuseColor, (Float4{1, 0, 0, 1}));
		EXPECT_EQ(recorder.getMaterial(1).g_diffuseColor, (Float4{0, 0, 1, 1}));
	}

	TEST(Renderer3DRecorder, CommitEmitsEveryPendingKindInItsOrder)
	{
		Renderer3DRecorder recorder;
		// Set in reverse kind order: the commit sorts them.
		recorder.setSunColor(Float3{0, 1, 0});
		recorder.setSunDirection(Float3{0, 1, 0});
		recorder.setGlobalAmbientColor(Float3{0, 0, 0});
		recorder.setMesh(uint64{5});
		recorder.setPSTexture(7, uint64{3});
		recorder.setPSTexture(0, uint64{3});
		recorder.setVSTexture(0, uint64{3});
		recorder.setUVTransform(Float4{2, 2, 0, 0});
		recorder.setLocalTransform(Distinct(2));
		recorder.setEyePosition(Float3{0, 0, -1});
		recorder.setCameraTransform(Distinct(1));
		recorder.setPS(uint64{4});
		recorder.setVS(uint64{4});
		recorder.setInputLayout(1);
		recorder.setViewport(Rect{0, 0, 4, 4});
		recorder.setScissorRect(Rect{0, 0, 4, 4});
		recorder.setSamplerState(ShaderStage::Pixel, 0, SamplerState::FromPredefined(6));
		recorder.setSamplerState(ShaderStage::Vertex, 7, SamplerState::FromPredefined(6));
		recorder.setDepthStencilState(DepthStencilState{});
		recorder.setRasterizerState(RasterizerState{FillMode::Solid, CullMode::None});
		recorder.setBlendState(BlendState::Default2D());
		recorder.commit();
		// Slots have a kind each. Vertex sampler 7 is 14 and pixel sampler 0 is 15; vertex texture
		// 0 is 34, and pixel textures 0 and 7 are 42 and 49. Kind 33 is missing because no
		// constants were bound.
		EXPECT_EQ(Kinds(Recorded(recorder)), (std::vector<uint32>{4, 5, 6, 14, 15, 23, 24, 26, 27, 28, 29, 30, 31, 32,
		                                                           34, 42, 49, 50, 51, 52, 53}));
		// The commit clears the pending changes, so they are not recorded a second time.
		EXPECT_EQ(recorder.getChanges(), 0u);
	}

	TEST(Renderer3DRecorder, ConstantsGoBetweenCameraAndEyePosition)
	{
		Renderer3DRecorder recorder;
		ConstantBufferCore buffer{32};
		const float data[8] = {1, 2, 3, 4, 5, 6, 7, 8};
		// The last argument counts vectors of four floats, not bytes: 8 floats are 2 vectors,
		// which fill the 32-byte buffer.
		recorder.setConstant(ShaderStage::Pixel, 4, buffer, data, 2);
		recorder.setLocalTransform(Distinct(2));
		recorder.setEyePosition(Float3{0, 0, -1});
		recorder.setCameraTransform(Distinct(1));
		recorder.commit();
		const auto recorded = Recorded(recorder);
		// The commit order is fixed and not purely numeric: 33 comes directly after the camera's
		// 29 and before 30 and 31. The order of the calls does not matter, as the camera was set
		// last.
		ASSERT_EQ(Kinds(recorded), (std::vector<uint32>{29, 33, 30, 31}));
		const Renderer3DConstants& constants = recorder.getConstants(recorded[1].index);
		EXPECT_EQ(constants.stage, ShaderStage::Pixel);
		EXPECT_EQ(constants.slot, 4u);
		EXPECT_EQ(constants.numVectors, 2u);
		// The data is found through the same index as the record. Vector 1 is the second group of
		// four floats, 5 to 8.
		EXPECT_EQ(recorder.getConstantsData(recorded[1].index)[1], (Float4{5, 6, 7, 8}));
	}

	TEST(Renderer3DRecorder, EmptyConstantsStillGetTheirCommand)
	{
		Renderer3DRecorder recorder;
		ConstantBufferCore buffer{16};
		// Null data goes with a count of zero. The binding is still recorded, with numVectors 0.
		recorder.setConstant(ShaderStage::Vertex, 4, buffer, nullptr, 0);
		const float data[4] = {1, 1, 1, 1};
		// The next binding commits the first one's command before its own record.
		recorder.setConstant(ShaderStage::Vertex, 5, buffer, data, 1);
		recorder.commit();
		const auto recorded = Recorded(recorder);
		// Two bindings give two commands, each with its own record, so the second does not replace
		// the first.
		ASSERT_EQ(Kinds(recorded), (std::vector<uint32>{33, 33}));
		EXPECT_EQ(recorder.getConstants(recorded[0].index).numVectors, 0u);
		EXPECT_EQ(recorder.getConstants(recorded[1].index).slot, 5u);
	}

	TEST(Renderer3DRecorder, NaNAlwaysCountsAsAChange)
	{
		Renderer3DRecorder recorder;
		const float nan = std::numeric_limits<float>::quiet_NaN();
		Mat4x4 m;
		// NaN is unequal even to itself, so one such entry is enough to make the whole matrix
		// differ from its recorded copy.
		m.m[2][1] = nan;
		recorder.setCameraTransform(m);
		recorder.commit();
		// Requesting the very same matrix is a change again. The cost is a repeated command, never
		// a missed one.
		recorder.setCameraTransform(m);
		EXPECT_NE(recorder.getChanges(), 0u);
		recorder.setSunDirection(Float3{nan, 0, 0});
		// The second camera request is still pending here, so this commit records 29 and 52
		// together. The next one adds the last 52.
		recorder.commit();
		recorder.setSunDirection(Float3{nan, 0, 0});
		recorder.commit();
		EXPECT_EQ(Kinds(Recorded(recorder)), (std::vector<uint32>{29, 29, 52, 52}));
	}

	TEST(Renderer3DRecorder, StatesCarryOverButShadersTexturesMeshAndUVDoNot)
	{
		Renderer3DRecorder recorder;
		recorder.setCameraTransform(Distinct(1));
		recorder.setSunColor(Float3{0.25f, 0.5f, 1});
		recorder.setPSTexture(3, uint64{42});
		recorder.setVS(uint64{9});
		recorder.setMesh(uint64{7});
		recorder.setUVTransform(Float4{2, 2, 0.5f, 0});
		recorder.addDraw(0, 3, PSPerMaterial{});
		recorder.commit();
		// Starts the next frame: the list is back to its opening commands, whose values come
		// partly from the frame before.
		recorder.reset();

		const auto& list = recorder.getCommandList();
		ASSERT_EQ(list.size(), 50u);
		// The camera set last frame is now value 0, so the new list restores it without a further
		// call.
		EXPECT_EQ(recorder.getCameraTransform(0), Distinct(1));
		EXPECT_EQ(recorder.getSunColor(0), (Float3{0.25f, 0.5f, 1}));
		EXPECT_EQ(recorder.getCameraTransform(), Distinct(1));
		for (uint32 slot = 0; slot < 8; ++slot)
		{
			// Both the recorded and the requested id must be cleared. A requested id left over
			// from the last frame would differ from the recorded NoneID.
			EXPECT_EQ(recorder.getPSTexture(slot, 0), Renderer3DRecorder::NoneID);
			EXPECT_EQ(recorder.getPSTexture(slot), Renderer3DRecorder::NoneID);
		}
		EXPECT_EQ(recorder.getVS(0), Renderer3DRecorder::NoneID);
		EXPECT_EQ(recorder.getMesh(0), Renderer3DRecorder::NoneID);
		EXPECT_EQ(recorder.getUVTransform(0), (Float4{1, 1, 0, 0}));
		EXPECT_FALSE(recorder.hasDraws());

		// Setting the carried-over camera again records nothing; the texture is a change again.
		recorder.setCameraTransform(Distinct(1));
		EXPECT_EQ(recorder.getChanges(), 0u);
		// This is the same id as last frame, but it is now compared with NoneID and so has to be
		// recorded anew.
		recorder.setPSTexture(3, uint64{42});
		EXPECT_NE(recorder.getChanges(), 0u);
	}

	TEST(Renderer3DRecorder, SamplerSlotsCarryOverSeparately)
	{
		Renderer3DRecorder recorder;
		const SamplerState a = SamplerState::FromPredefined(6);
		const SamplerState b = SamplerState::FromPredefined(1);
		// Neighbouring slots get different states, so a reset that copied one slot's state to the
		// others would be noticed.
		recorder.setSamplerState(ShaderStage::Pixel, 0, a);
		recorder.setSamplerState(ShaderStage::Pixel, 1, b);
		recorder.commit();
		recorder.reset();
		EXPECT_EQ(recorder.getSamplerState(ShaderStage::Pixel, 0), a);
		EXPECT_EQ(recorder.getSamplerState(ShaderStage::Pixel, 1), b);
		EXPECT_EQ(recorder.getPSSamplerState(1, 0), b);
		// Slot 1 changes from b to a. Slot 0 already holds a, which must not hide the change in
		// its neighbour.
		recorder.setSamplerState(ShaderStage::Pixel, 1, a);
		recorder.commit();
		// Pixel sampler kinds start at 15, so slot 1 is 16. Slot 0 was carried over unchanged and
		// gets no command.
		EXPECT_EQ(Kinds(Recorded(recorder)), (std::vector<uint32>{16}));
	}
}
