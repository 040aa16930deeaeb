#pragma once
// How a tessellation builder gets room in the frame's vertex batch.
#include <type_traits>
#include "zlv/Vertex2D.hpp"

namespace zlv
{
	// The answer to one request: room for the requested vertices and indices, or a null vertex pointer.
	struct Vertex2DBufferPointer
	{
		Vertex2D* vertexPointer = nullptr;
		Vertex2D::IndexType* indexPointer = nullptr;
		// Vertices already in the current batch before this request; added to every index the builder writes.
		Vertex2D::IndexType baseIndex = 0;
	};

	// A non-owning callable (vertex count, index count) -> Vertex2DBufferPointer. Cheap to copy; the object it
	// refers to must outlive it.
	class Vertex2DBufferSource
	{
	public:
		Vertex2DBufferSource() = default;

		template <class F>
		requires(!std::is_same_v<std::remove_cvref_t<F>, Vertex2DBufferSource>) Vertex2DBufferSource(F& function)
		noexcept : m_object{const_cast<void*>(static_cast<const void*>(&function))}, m_call{&Call<F>} {}

		Vertex2DBufferPointer operator()(const uint16 vertexCount, const uint16 indexCount) const
		{
			return m_call(m_object, vertexCount, indexCount);
		}

		[[nodiscard]] explicit operator bool() const noexcept { return m_call != nullptr; }

	private:
		void* m_object = nullptr;
		Vertex2DBufferPointer (*m_call)(void*, uint16, uint16) = nullptr;

		template <class F>
		static Vertex2DBufferPointer Call(void* object, const uint16 vertexCount, const uint16 indexCount)
		{
			return (*static_cast<F*>(object))(vertexCount, indexCount);
		}
	};
}
