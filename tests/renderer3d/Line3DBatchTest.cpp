// The CPU side of the 3D line batch: room per line, the split into GPU-sized batches with their commands, the
// frame limit and the ring placement of each batch.
#include <gtest/gtest.h>
#include "renderer/renderer3d/Line3DBatch.hpp"
#include "renderer/renderer3d/Renderer3DRecorder.hpp"

namespace zlv
{
	namespace
	{
		// What the renderer does for one line.
		Line3DBufferPointer AddLine(Line3DBatch& batch, Renderer3DRecorder& recorder)
		{
			// Asks for two vertices and two indices. The call comes before the recording below
			// because it can open a new batch, and that makes the recorder commit the lines of the
			// old one. The indices counted afterwards then belong to the new batch.
			const Line3DBufferPointer p = batch.getBuffer(2, 2, recorder);
			if (p.vertexPointer != nullptr)
			{
				// Indices count from the batch's first vertex, so baseIndex has to be added: the
				// second line gets base 2 and stores 2 and 3.
				p.indexPointer[0] = p.baseIndex;
				p.indexPointer[1] = p.baseIndex + 1;
				recorder.setInputLayout(1);
				recorder.addLineIndices(2);
			}
			return p;
		}
	}

	TEST(Line3DBatch, FirstLineOfAFrameStartsAtZero)
	{
		Line3DBatch batch;
		Renderer3DRecorder recorder;
		EXPECT_EQ(batch.vertexArraySize(), 4096u);
		EXPECT_EQ(batch.indexArraySize(), 32768u);
		const Line3DBufferPointer first = AddLine(batch, recorder);
		ASSERT_NE(first.vertexPointer, nullptr);
		EXPECT_EQ(first.baseIndex, 0u);
		EXPECT_EQ(batch.indices()[0], 0u);
		EXPECT_EQ(batch.indices()[1], 1u);
		const Line3DBufferPointer second = AddLine(batch, recorder);
		EXPECT_EQ(second.baseIndex, 2u);
		EXPECT_EQ(second.vertexPointer, first.vertexPointer + 2);
		EXPECT_EQ(batch.indices()[3], 3u);
	}

	TEST(Line3DBatch, Line32769StartsTheSecondBatchAfterCommittingTheFirstBatchsLines)
	{
		Line3DBatch batch;
		Renderer3DRecorder recorder;
		// 32,768 lines of two vertices make 65,536, which still fits one batch.
		for (uint32 i = 0; i < 32768; ++i)
		{
			ASSERT_NE(AddLine(batch, recorder).vertexPointer, nullptr);
		}
		ASSERT_EQ(batch.getBatches().size(), 1u);
		EXPECT_EQ(batch.getBatches()[0].vertexCount, 65536u);
		// The arrays grew by doubling.
		EXPECT_EQ(batch.vertexArraySize(), 65536u);
		// One doubling from 32,768 is enough here, while the vertex array needs four from 4,096.
		EXPECT_EQ(batch.indexArraySize(), 65536u);

		const Line3DBufferPointer p = AddLine(batch, recorder);
		ASSERT_EQ(batch.getBatches().size(), 2u);
		// The base restarts because indices are relative to their own batch, not to the frame.
		EXPECT_EQ(p.baseIndex, 0u);
		EXPECT_EQ(batch.getBatches()[1].vertexCount, 2u);
		// The arrays hold the whole frame, so vertices 65,537 and 65,538 force another doubling.
		EXPECT_EQ(batch.vertexArraySize(), 131072u);

		const auto& list = recorder.getCommandList();
		ASSERT_GE(list.size(), 2u);
		// The first batch's pending indices must become a draw before the next upload command. The
		// new line's own two indices are still pending, so no draw follows the upload.
		EXPECT_EQ(list[list.size() - 2], (Renderer3DCommand{Renderer3DCommandKind::DrawLine3D, 0}));
		EXPECT_EQ(list.back(), (Renderer3DCommand{Renderer3DCommandKind::UploadLineBatch, 1}));
		EXPECT_EQ(recorder.getLineDraw(0), 65536u);

		// Gives what lies ahead of batch 1 in the arrays, here all of batch 0.
		const Line3DBatchInfo first = batch.firstOf(1);
		EXPECT_EQ(first.vertexCount, 65536u);
		EXPECT_EQ(first.indexCount, 65536u);
	}

	TEST(Line3DBatch, BeyondTheFrameLimitNothingIsHandedOut)
	{
		Line3DBatch batch;
		Renderer3DRecorder recorder;
		ASSERT_NE(AddLine(batch, recorder).vertexPointer, nullptr);
		// Two vertices are already in use, so asking for the full limit is two too many.
		const Line3DBufferPointer refused = batch.getBuffer(Line3DBatch::MaxFrameVertexCount, 2, recorder);
		EXPECT_EQ(refused.vertexPointer, nullptr);
		EXPECT_EQ(refused.indexPointer, nullptr);
		// Either limit alone refuses the request: the two vertices would fit, the indices do not.
		const Line3DBufferPointer refusedIndices = batch.getBuffer(2, Line3DBatch::MaxFrameIndexCount, recorder);
		EXPECT_EQ(refusedIndices.vertexPointer, nullptr);
		// Nothing changed.
		EXPECT_EQ(batch.usedVertexCount(), 2u);
		EXPECT_EQ(batch.usedIndexCount(), 2u);
		EXPECT_EQ(batch.vertexArraySize(), 4096u);
		EXPECT_EQ(batch.getBatches().size(), 1u);
	}

	TEST(Line3DBatch, ResetEmptiesTheBatchesAndKeepsTheArrays)
	{
		Line3DBatch batch;
		Renderer3DRecorder recorder;
		// 3,000 lines need 6,000 vertices, so the array doubles once to 8,192.
		for (uint32 i = 0; i < 3000; ++i)
		{
			(void)AddLine(batch, recorder);
		}
		batch.reset();
		// One empty batch remains after a reset, not zero batches.
		EXPECT_EQ(batch.getBatches().size(), 1u);
		EXPECT_EQ(batch.getBatches()[0].vertexCount, 0u);
		EXPECT_EQ(batch.usedVertexCount(), 0u);
		EXPECT_EQ(batch.vertexArraySize(), 8192u);
		EXPECT_EQ(AddLine(batch, recorder).baseIndex, 0u);
	}

	TEST(Line3DBatch, RingPlacement)
	{
		struct Case
		{
			uint32 position;
			uint32 count;
			uint32 offset;
			// Set when the batch wraps. Offset 0 alone does not mean a wrap, as the first case
			// shows.
			bool discard;
			uint32 after;
		};
		// A ring of 65,536: ending exactly at the end fits; one more wraps the whole batch to 0.
		const Case cases[] = {
		    {0, 10, 0, false, 10},
		    {65526, 10, 65526, false, 65536},
		    {65527, 10, 0, true, 10},
		    {65536, 1, 0, true, 1},
		    {100, 0, 100, false, 100},
		};
		for (const Case& c : cases)
		{
			// Place advances the position it is given, so it gets a copy and the messages below
			// can still print the start. An empty batch leaves it where it was.
			uint32 position = c.position;
			const Line3DRingPlacement placement = Line3DBatch::Place(position, c.count, 65536);
			EXPECT_EQ(placement.offset, c.offset) << c.position << " + " << c.count;
			EXPECT_EQ(placement.discard, c.discard) << c.position << " + " << c.count;
			EXPECT_EQ(position, c.after) << c.position << " + " << c.count;
		}
	}
}
