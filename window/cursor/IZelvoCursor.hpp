#pragma once
// The mouse cursor.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoCursor
	{
	public:
		[[nodiscard]] static IZelvoCursor* Create();

		virtual ~IZelvoCursor() = default;
		virtual void init() = 0;
		virtual bool update() = 0;
	};
}
