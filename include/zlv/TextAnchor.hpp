#pragma once
// Named anchor positions: Arg::bottomRight = Vec2{800, 600} (or Arg::bottomRight(800, 600)) names which point of a
// text's region is put at the position.
#include "PointVector.hpp"
#include "Rect.hpp"

namespace zlv::Arg
{
	enum class AnchorPoint : uint8
	{
		Center = 0,
		TopLeft = 1,
		TopCenter = 2,
		TopRight = 3,
		RightCenter = 4,
		BottomRight = 5,
		BottomCenter = 6,
		BottomLeft = 7,
		LeftCenter = 8,
	};

	// A position with the point of the region it anchors.
	template <AnchorPoint Point>
	struct Anchor
	{
		Vec2 pos;

		[[nodiscard]] constexpr const Vec2& operator*() const noexcept { return pos; }
		[[nodiscard]] constexpr const Vec2* operator->() const noexcept { return &pos; }
	};

	// The name an anchor is written with.
	template <AnchorPoint Point>
	struct AnchorName
	{
		[[nodiscard]] constexpr Anchor<Point> operator=(const Vec2& pos) const noexcept { return {pos}; }
		[[nodiscard]] constexpr Anchor<Point> operator()(const Vec2& pos) const noexcept { return {pos}; }
		[[nodiscard]] constexpr Anchor<Point> operator()(const double x, const double y) const noexcept
		{
			return {Vec2{x, y}};
		}
	};

	inline constexpr AnchorName<AnchorPoint::Center> center{};
	inline constexpr AnchorName<AnchorPoint::TopLeft> topLeft{};
	inline constexpr AnchorName<AnchorPoint::TopCenter> topCenter{};
	inline constexpr AnchorName<AnchorPoint::TopRight> topRight{};
	inline constexpr AnchorName<AnchorPoint::RightCenter> rightCenter{};
	inline constexpr AnchorName<AnchorPoint::BottomRight> bottomRight{};
	inline constexpr AnchorName<AnchorPoint::BottomCenter> bottomCenter{};
	inline constexpr AnchorName<AnchorPoint::BottomLeft> bottomLeft{};
	inline constexpr AnchorName<AnchorPoint::LeftCenter> leftCenter{};
}

namespace zlv::detail
{
	// Where to draw a text whose region at the origin has this size so that the anchor's point lies on pos.
	[[nodiscard]] constexpr Vec2 AnchoredTopLeft(const Arg::AnchorPoint point, const Vec2& pos, const double w,
	                                             const double h) noexcept
	{
		switch (point)
		{
		case Arg::AnchorPoint::TopLeft:
			return pos;
		case Arg::AnchorPoint::TopCenter:
			return {pos.x - w * 0.5, pos.y};
		case Arg::AnchorPoint::TopRight:
			return {pos.x - w, pos.y};
		case Arg::AnchorPoint::RightCenter:
			return {pos.x - w, pos.y - h * 0.5};
		case Arg::AnchorPoint::BottomRight:
			return {pos.x - w, pos.y - h};
		case Arg::AnchorPoint::BottomCenter:
			return {pos.x - w * 0.5, pos.y - h};
		case Arg::AnchorPoint::BottomLeft:
			return {pos.x, pos.y - h};
		case Arg::AnchorPoint::LeftCenter:
			return {pos.x, pos.y - h * 0.5};
		case Arg::AnchorPoint::Center:
		default:
			return {pos.x - w * 0.5, pos.y - h * 0.5};
		}
	}

	// drawAt: the region r0 at the origin centred on pos, its own offset taken out.
	[[nodiscard]] constexpr Vec2 CenteredTopLeft(const RectF& r0, const Vec2& pos) noexcept
	{
		return {pos.x - (r0.w * 0.5 + r0.x), pos.y - (r0.h * 0.5 + r0.y)};
	}

	// regionAt: where drawAt at pos covers.
	[[nodiscard]] constexpr RectF CenteredRegion(const RectF& r0, const Vec2& pos) noexcept
	{
		const Vec2 topLeft = CenteredTopLeft(r0, pos);
		return {r0.x + topLeft.x, r0.y + topLeft.y, r0.w, r0.h};
	}

	// drawBaseAt: the baseline start for a text whose baseline region at the origin is r0.
	[[nodiscard]] constexpr Vec2 CenteredBaseline(const RectF& r0, const Vec2& pos) noexcept
	{
		return {pos.x - r0.w * 0.5, pos.y};
	}

	// regionBaseAt: where drawBaseAt at pos covers.
	[[nodiscard]] constexpr RectF CenteredBaseRegion(const RectF& r0, const Vec2& pos) noexcept
	{
		return {pos.x - r0.w * 0.5 + r0.x, r0.y + pos.y, r0.w, r0.h};
	}
}
