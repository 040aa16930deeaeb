#pragma once
#include "window/cursor/IZelvoCursor.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CCursor final : public IZelvoCursor
	{
	public:
		~CCursor() override;
		void init() override;
		bool update() override;
	};
}
