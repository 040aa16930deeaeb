#pragma once
// A vertex source for the builders that hands out room from its own arrays, remembers every request and can
// refuse or start at a chosen base index.
#include <span>
#include <vector>
#include "renderer/renderer2d/Tessellate2D.hpp"

namespace zlv::test
{
	struct FakeVertexSource
	{
		struct Request
		{
			uint16 vertexCount;
			uint16 indexCount;
		};

		uint16 baseIndex = 0;
		bool refuse = false;
		std::vector<Request> requests;
		std::vector<Vertex2D> vertices;
		std::vector<uint16> indices;
		// Where each request's data starts.
		std::vector<size_t> vertexStarts;
		std::vector<size_t> indexStarts;

		FakeVertexSource();

		// Forgets every request, keeping the memory.
		void clear();

		Vertex2DBufferPointer operator()(uint16 vertexCount, uint16 indexCount);

		[[nodiscard]] Vertex2DBufferSource source() noexcept { return Vertex2DBufferSource{*this}; }

		// Every vertex written so far, every index relative to the base index.
		[[nodiscard]] std::span<const Vertex2D> written() const noexcept;
		[[nodiscard]] std::vector<int32> localIndices() const;

		// A value no builder writes, to see what was left unwritten.
		static constexpr float Unwritten = -12345.0f;
	};
}
