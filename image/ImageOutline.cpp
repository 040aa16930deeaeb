// Outlines of an image's opaque (or bright) region as polygons: a mask at twice the resolution, traced by
// OpenCV's contour finder, repaired into valid polygons and scaled back to image coordinates.
#include <cmath>
#include <opencv2/imgproc.hpp>
#include "ImageMat.hpp"
#include "zlv/MathConstants.hpp"
#include "zlv/Image.hpp"
#include "zlv/Polygon.hpp"

namespace zlv
{
	namespace
	{
		// Walks the contour backwards, which flips its winding direction; coordinates stay in mask
		// units.
		[[nodiscard]] Array<Vec2> ReversedRing(const std::vector<cv::Point>& contour)
		{
			Array<Vec2> ring;
			ring.reserve(contour.size());
			for (auto it = contour.rbegin(); it != contour.rend(); ++it)
			{
				ring.emplace_back(static_cast<double>(it->x), static_cast<double>(it->y));
			}
			return ring;
		}

		// A ring may pass the same point twice where the region is one pixel thin; every later copy is pushed
		// half a unit sideways (a quarter turn of the way back to its predecessor) so the ring does not touch
		// itself there.
		void SeparateRepeatedPoints(Array<Vec2>& ring)
		{
			const double s = std::sin(Math::HalfPi), c = std::cos(Math::HalfPi);
			for (size_t i = 0; i < ring.size(); ++i)
			{
				for (size_t k = i + 1; k < ring.size(); ++k)
				{
					if (ring[k] == ring[i])
					{
						// With ring[k - 1] at (4, 0) and ring[k] at (2, 0), v is (0.5, 0) and the
						// quarter turn makes it (0, 0.5), so the copy moves to (2, 0.5). After the
						// final halving that is a quarter of an image pixel.
						const Vec2 v = (ring[k - 1] - ring[k]).normalized() * 0.5;
						ring[k] += Vec2{c * v.x - s * v.y, s * v.x + c * v.y};
					}
				}
			}
		}

		void AppendRepaired(Array<Polygon>& out, const Array<Vec2>& ring, const Array<Array<Vec2>>& holes)
		{
			// Repair may return several polygons for one ring; empty ones are dropped here.
			for (Polygon& polygon : Polygon::Repair(ring, holes))
			{
				if (not polygon.isEmpty())
				{
					out.push_back(std::move(polygon));
				}
			}
		}

		[[nodiscard]] Array<Polygon> Trace(const cv::Mat& mask, const bool allowHoles)
		{
			Array<Polygon> polygons;
			try
			{
				std::vector<std::vector<cv::Point>> contours;
				std::vector<cv::Vec4i> hierarchy;
				if (allowHoles)
				{
					// RETR_CCOMP gives two levels: outer boundaries on top and their holes as
					// children. In each hierarchy entry [0] is the next sibling, [2] the first
					// child, and a negative value ends the chain.
					cv::findContours(mask, contours, hierarchy, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE, cv::Point{0, 0});
					// Starting at -1 for an empty result keeps hierarchy from being indexed.
					for (int i = contours.empty() ? -1 : 0; i >= 0; i = hierarchy[static_cast<size_t>(i)][0])
					{
						const auto& contour = contours[static_cast<size_t>(i)];
						// Fewer than three points enclose no area; the continue still moves on to
						// the next sibling.
						if (contour.size() < 3)
						{
							continue;
						}
						Array<Vec2> ring = ReversedRing(contour);
						SeparateRepeatedPoints(ring);
						Array<Array<Vec2>> holes;
						for (int child = hierarchy[static_cast<size_t>(i)][2]; child >= 0;
						     child = hierarchy[static_cast<size_t>(child)][0])
						{
							holes.push_back(ReversedRing(contours[static_cast<size_t>(child)]));
						}
						AppendRepaired(polygons, ring, holes);
					}
				}
				else
				{
					// RETR_EXTERNAL reports outermost boundaries only, so holes, and islands
					// inside them, are covered by the surrounding polygon.
					cv::findContours(mask, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
					for (const auto& contour : contours)
					{
						if (contour.size() >= 3)
						{
							AppendRepaired(polygons, ReversedRing(contour), {});
						}
					}
				}
			}
			catch (const std::exception& error)
			{
				if (not detail::IsOpenCVException(error))
				{
					throw;
				}
				return polygons;
			}
			// Back from mask to image units: (6, 4) becomes (3, 2).
			Scale(polygons, 0.5);
			return polygons;
		}

		[[nodiscard]] Polygon Largest(Array<Polygon>&& polygons)
		{
			if (polygons.empty())
			{
				return {};
			}
			size_t best = 0;
			double bestArea = 0;
			for (size_t i = 0; i < polygons.size(); ++i)
			{
				const double area = polygons[i].area();
				// Strictly greater, so the first of equal areas wins, and the first polygon is
				// returned when no area is above zero.
				if (area > bestArea)
				{
					best = i;
					bestArea = area;
				}
			}
			return std::move(polygons[best]);
		}
	}

	Array<Polygon> Image::alphaToPolygons(const uint32 threshold, const AllowHoles allowHoles) const
	{
		if (isEmpty())
		{
			return {};
		}
		return Trace(detail::AlphaMaskMat2x(*this, threshold), static_cast<bool>(allowHoles));
	}

	Array<Polygon> Image::grayscaleToPolygons(const uint32 threshold, const AllowHoles allowHoles) const
	{
		if (isEmpty())
		{
			return {};
		}
		// Only the red channel is compared, so the image is expected to be grey already.
		return Trace(detail::RedMaskMat2x(*this, threshold), static_cast<bool>(allowHoles));
	}

	Polygon Image::alphaToPolygon(const uint32 threshold, const AllowHoles allowHoles) const
	{
		return Largest(alphaToPolygons(threshold, allowHoles));
	}

	Polygon Image::alphaToPolygonCentered(const uint32 threshold, const AllowHoles allowHoles) const
	{
		// Moves the image centre to the origin: for a 100 by 60 image the shift is (-50, -30).
		return alphaToPolygon(threshold, allowHoles).movedBy(width() * -0.5, height() * -0.5);
	}

	Polygon Image::grayscaleToPolygon(const uint32 threshold, const AllowHoles allowHoles) const
	{
		return Largest(grayscaleToPolygons(threshold, allowHoles));
	}

	Polygon Image::grayscaleToPolygonCentered(const uint32 threshold, const AllowHoles allowHoles) const
	{
		return grayscaleToPolygon(threshold, allowHoles).movedBy(width() * -0.5, height() * -0.5);
	}
}
