#include "graphics/BackEnd.hpp"
#include "graphics/constantbuffer/ConstantBufferDetail_Null.hpp"
#include "graphics/gl4/ConstantBufferDetail_GL4.hpp"

namespace zlv
{
	namespace
	{
		// No GPU object is made here, so buffers can be constructed before the renderer exists.
		[[nodiscard]] std::shared_ptr<IConstantBufferDetail> CreateConstantBufferDetail(const size_t size)
		{
			if (UseGL4Backend())
			{
				return std::make_shared<ConstantBufferDetail_GL4>(size);
			}
			return std::make_shared<ConstantBufferDetail_Null>();
		}
	}

	ConstantBufferCore::ConstantBufferCore(const size_t size) : m_detail{CreateConstantBufferDetail(size)} {}

	bool ConstantBufferCore::update(const void* data, const size_t size)
	{
		return m_detail->update(data, size);
	}
}
