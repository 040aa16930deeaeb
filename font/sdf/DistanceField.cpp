#include "font/sdf/DistanceField.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace zlv::sdf
{
	namespace
	{
		[[nodiscard]] inline double Cross(const Vec2& a, const Vec2& b) noexcept
		{
			return (a.x * b.y - a.y * b.x);
		}

		[[nodiscard]] inline double Dot(const Vec2& a, const Vec2& b) noexcept
		{
			return (a.x * b.x + a.y * b.y);
		}

		[[nodiscard]] inline double Length(const Vec2& a) noexcept
		{
			return std::sqrt(Dot(a, a));
		}

		[[nodiscard]] inline Vec2 Normalized(const Vec2& a) noexcept
		{
			const double len = Length(a);
			return (len > 0.0) ? Vec2{a.x / len, a.y / len} : Vec2{0.0, 0.0};
		}

		[[nodiscard]] inline Vec2 Lerp(const Vec2& a, const Vec2& b, const double t) noexcept
		{
			return Vec2{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
		}

		// Largest chord error allowed when flattening, in shape units (pixels here).
		constexpr double FlatteningTolerance = 0.005;

		constexpr int32 MaxPiecesPerCurve = 512;

		// One straight piece of a flattened edge.
		struct Piece
		{
			Vec2 a;
			Vec2 d;
			double invLengthSq;
			double length;
			uint32 edge;
			uint8 color;
			// The piece starts or ends its edge: pseudo-distances extend the edge's tangent there.
			bool first;
			bool last;
		};

		struct EdgeInfo
		{
			Vec2 start;
			Vec2 end;
			Vec2 startDir;
			Vec2 endDir;
		};

		struct Flattened
		{
			std::vector<Piece> pieces;
			std::vector<EdgeInfo> edges;
		};

		[[nodiscard]] int32 PieceCount(const EdgeSegment& e) noexcept
		{
			double d2 = 0.0;
			if (e.degree == 2)
			{
				d2 = Length(Vec2{e.p[0].x - 2 * e.p[1].x + e.p[2].x, e.p[0].y - 2 * e.p[1].y + e.p[2].y}) * 2.0;
			}
			else if (e.degree == 3)
			{
				const double a = Length(Vec2{e.p[0].x - 2 * e.p[1].x + e.p[2].x, e.p[0].y - 2 * e.p[1].y + e.p[2].y});
				const double b = Length(Vec2{e.p[1].x - 2 * e.p[2].x + e.p[3].x, e.p[1].y - 2 * e.p[2].y + e.p[3].y});
				d2 = std::max(a, b) * 6.0;
			}
			else
			{
				return 1;
			}
			// Chord error of a step h is at most |B''| h^2 / 8.
			const double n = std::ceil(std::sqrt(d2 / (8.0 * FlatteningTolerance)));
			return std::clamp(static_cast<int32>(n), 1, MaxPiecesPerCurve);
		}

		[[nodiscard]] Flattened Flatten(const Shape& shape)
		{
			Flattened result;
			for (const Contour& contour : shape.contours)
			{
				for (const EdgeSegment& edge : contour.edges)
				{
					const uint32 edgeIndex = static_cast<uint32>(result.edges.size());
					result.edges.push_back(EdgeInfo{edge.p[0], edge.p[edge.degree], Normalized(edge.direction(0.0)),
					                                Normalized(edge.direction(1.0))});
					const int32 n = PieceCount(edge);
					Vec2 prev = edge.p[0];
					for (int32 i = 1; i <= n; ++i)
					{
						const Vec2 next = (i == n) ? edge.p[edge.degree] : edge.point(static_cast<double>(i) / n);
						const Vec2 d{next.x - prev.x, next.y - prev.y};
						const double lenSq = Dot(d, d);
						result.pieces.push_back(Piece{prev, d, (lenSq > 0.0) ? (1.0 / lenSq) : 0.0, std::sqrt(lenSq), edgeIndex,
						                              static_cast<uint8>(edge.color), (i == 1), (i == n)});
						prev = next;
					}
				}
			}
			return result;
		}

		// The nearest point of one piece.
		struct Nearest
		{
			double distance = std::numeric_limits<double>::infinity();
			// |cos| between the piece and the direction to the point: the tie-break at shared end points.
			double orthogonality = 1.0;
			double t = 0.0;
			const Piece* piece = nullptr;

			// Distances this close are ties, broken by orthogonality.
			static constexpr double Epsilon = 1e-9;

			[[nodiscard]] bool closerThan(const Nearest& other) const noexcept
			{
				if (distance < other.distance - Epsilon)
				{
					return true;
				}
				if (distance > other.distance + Epsilon)
				{
					return false;
				}
				return orthogonality < other.orthogonality;
			}
		};

		[[nodiscard]] Nearest NearestOn(const Piece& piece, const Vec2& p) noexcept
		{
			const Vec2 ap{p.x - piece.a.x, p.y - piece.a.y};
			const double t = std::clamp(Dot(ap, piece.d) * piece.invLengthSq, 0.0, 1.0);
			const Vec2 q{ap.x - piece.d.x * t, ap.y - piece.d.y * t};
			const double distance = Length(q);
			Nearest result;
			result.distance = distance;
			result.t = t;
			result.piece = &piece;
			const double dLen = piece.length;
			result.orthogonality = ((distance > 0.0) && (dLen > 0.0)) ? std::abs(Dot(q, piece.d)) / (distance * dLen) : 0.0;
			return result;
		}

		// Positive on the piece's left, which orientContours makes the inside.
		[[nodiscard]] double SignedOf(const Nearest& n, const Vec2& p) noexcept
		{
			const Piece& piece = *n.piece;
			const Vec2 ap{p.x - piece.a.x, p.y - piece.a.y};
			const double side = Cross(piece.d, ap);
			return (side >= 0.0) ? n.distance : -n.distance;
		}

		// The signed distance to the edge's line extended beyond its end points, where the point lies beyond them.
		[[nodiscard]] double PseudoDistance(const Nearest& n, const Vec2& p, const std::vector<EdgeInfo>& edges) noexcept
		{
			const double signedDistance = SignedOf(n, p);
			const Piece& piece = *n.piece;
			const EdgeInfo& edge = edges[piece.edge];
			if (piece.first && (n.t <= 0.0))
			{
				const Vec2 q{p.x - edge.start.x, p.y - edge.start.y};
				if (Dot(q, edge.startDir) < 0.0)
				{
					const double pseudo = Cross(edge.startDir, q);
					if (std::abs(pseudo) <= std::abs(signedDistance))
					{
						return pseudo;
					}
				}
			}
			if (piece.last && (n.t >= 1.0))
			{
				const Vec2 q{p.x - edge.end.x, p.y - edge.end.y};
				if (Dot(q, edge.endDir) > 0.0)
				{
					const double pseudo = Cross(edge.endDir, q);
					if (std::abs(pseudo) <= std::abs(signedDistance))
					{
						return pseudo;
					}
				}
			}
			return signedDistance;
		}

		[[nodiscard]] inline int32 WindingStep(const Piece& piece, const Vec2& p) noexcept
		{
			const double ay = piece.a.y;
			const double by = piece.a.y + piece.d.y;
			if ((ay <= p.y) && (p.y < by))
			{
				return (Cross(piece.d, Vec2{p.x - piece.a.x, p.y - piece.a.y}) > 0.0) ? 1 : 0;
			}
			if ((by <= p.y) && (p.y < ay))
			{
				return (Cross(piece.d, Vec2{p.x - piece.a.x, p.y - piece.a.y}) < 0.0) ? -1 : 0;
			}
			return 0;
		}

		[[nodiscard]] Vec2 SamplePoint(const int32 x, const int32 y, const Vec2& scale, const Vec2& translate) noexcept
		{
			return Vec2{(x + 0.5) / scale.x - translate.x, (y + 0.5) / scale.y - translate.y};
		}

		[[nodiscard]] double Median(const double a, const double b, const double c) noexcept
		{
			return std::max(std::min(a, b), std::min(std::max(a, b), c));
		}

		void SwitchColor(EdgeColor& color, uint64& seed, const EdgeColor banned = Black) noexcept
		{
			const uint8 combined = static_cast<uint8>(color & banned);
			if ((combined == Red) || (combined == Green) || (combined == Blue))
			{
				color = static_cast<EdgeColor>(combined ^ White);
				return;
			}
			if ((color == Black) || (color == White))
			{
				constexpr EdgeColor Start[3] = {Cyan, Magenta, Yellow};
				color = Start[seed % 3];
				seed /= 3;
				return;
			}
			const int32 shifted = color << (1 + (seed & 1));
			color = static_cast<EdgeColor>((shifted | (shifted >> 3)) & White);
			seed >>= 1;
		}

		[[nodiscard]] bool IsCorner(const Vec2& a, const Vec2& b, const double crossThreshold) noexcept
		{
			return (Dot(a, b) <= 0.0) || (std::abs(Cross(a, b)) > crossThreshold);
		}

		[[nodiscard]] double ContourArea(const Contour& contour) noexcept
		{
			// Shoelace over the control polygon is exact for lines and close enough for the sign of a glyph contour.
			double area = 0.0;
			for (const EdgeSegment& edge : contour.edges)
			{
				for (int32 i = 0; i < 8; ++i)
				{
					const Vec2 a = edge.point(i / 8.0);
					const Vec2 b = edge.point((i + 1) / 8.0);
					area += Cross(a, b);
				}
			}
			return area * 0.5;
		}
	}

	Vec2 EdgeSegment::point(const double t) const noexcept
	{
		switch (degree)
		{
		case 2:
			return Lerp(Lerp(p[0], p[1], t), Lerp(p[1], p[2], t), t);
		case 3:
		{
			const Vec2 p12 = Lerp(p[1], p[2], t);
			return Lerp(Lerp(Lerp(p[0], p[1], t), p12, t), Lerp(p12, Lerp(p[2], p[3], t), t), t);
		}
		default:
			return Lerp(p[0], p[1], t);
		}
	}

	Vec2 EdgeSegment::direction(const double t) const noexcept
	{
		switch (degree)
		{
		case 2:
		{
			Vec2 d = Lerp(Vec2{p[1].x - p[0].x, p[1].y - p[0].y}, Vec2{p[2].x - p[1].x, p[2].y - p[1].y}, t);
			if ((d.x == 0.0) && (d.y == 0.0))
			{
				d = Vec2{p[2].x - p[0].x, p[2].y - p[0].y};
			}
			return d;
		}
		case 3:
		{
			const Vec2 d01{p[1].x - p[0].x, p[1].y - p[0].y};
			const Vec2 d12{p[2].x - p[1].x, p[2].y - p[1].y};
			const Vec2 d23{p[3].x - p[2].x, p[3].y - p[2].y};
			Vec2 d = Lerp(Lerp(d01, d12, t), Lerp(d12, d23, t), t);
			if ((d.x == 0.0) && (d.y == 0.0))
			{
				if (t <= 0.0)
				{
					d = Vec2{p[2].x - p[0].x, p[2].y - p[0].y};
				}
				else if (t >= 1.0)
				{
					d = Vec2{p[3].x - p[1].x, p[3].y - p[1].y};
				}
			}
			return d;
		}
		default:
			return Vec2{p[1].x - p[0].x, p[1].y - p[0].y};
		}
	}

	void EdgeSegment::split(EdgeSegment& a, EdgeSegment& b, EdgeSegment& c) const noexcept
	{
		// Three pieces of equal parameter length, each of the same degree.
		const auto sub = [this](const double t0, const double t1, EdgeSegment& out) {
			out.degree = degree;
			out.color = color;
			if (degree == 1)
			{
				out.p[0] = point(t0);
				out.p[1] = point(t1);
				return;
			}
			const double h = t1 - t0;
			const Vec2 s = point(t0);
			const Vec2 e = point(t1);
			const Vec2 ds = direction(t0);
			const Vec2 de = direction(t1);
			if (degree == 2)
			{
				out.p[0] = s;
				out.p[1] = Vec2{s.x + ds.x * h, s.y + ds.y * h};
				out.p[2] = e;
				return;
			}
			// A cubic restricted to [t0, t1] has the control points at one third of the scaled derivatives.
			out.p[0] = s;
			out.p[1] = Vec2{s.x + ds.x * h, s.y + ds.y * h};
			out.p[2] = Vec2{e.x - de.x * h, e.y - de.y * h};
			out.p[3] = e;
		};
		sub(0.0, 1.0 / 3.0, a);
		sub(1.0 / 3.0, 2.0 / 3.0, b);
		sub(2.0 / 3.0, 1.0, c);
	}

	void EdgeSegment::reverse() noexcept
	{
		std::reverse(p, p + degree + 1);
	}

	void Shape::normalize()
	{
		std::erase_if(contours, [](const Contour& c) { return c.edges.empty(); });
		for (Contour& contour : contours)
		{
			if (contour.edges.size() == 1)
			{
				EdgeSegment a, b, c;
				contour.edges.front().split(a, b, c);
				contour.edges = {a, b, c};
			}
		}
	}

	void Shape::orientContours()
	{
		double total = 0.0;
		for (const Contour& contour : contours)
		{
			total += ContourArea(contour);
		}
		if (total >= 0.0)
		{
			return;
		}
		for (Contour& contour : contours)
		{
			std::reverse(contour.edges.begin(), contour.edges.end());
			for (EdgeSegment& edge : contour.edges)
			{
				edge.reverse();
			}
		}
	}

	size_t CountPieces(const Shape& shape) noexcept
	{
		size_t count = 0;
		for (const Contour& contour : shape.contours)
		{
			for (const EdgeSegment& edge : contour.edges)
			{
				count += static_cast<size_t>(PieceCount(edge));
			}
		}
		return count;
	}

	void Shape::bounds(double& l, double& b, double& r, double& t) const noexcept
	{
		for (const Contour& contour : contours)
		{
			for (const EdgeSegment& edge : contour.edges)
			{
				// The flattened points: the box the distance field has to cover.
				const int32 n = std::max(1, PieceCount(edge));
				for (int32 i = 0; i <= n; ++i)
				{
					const Vec2 p = edge.point(static_cast<double>(i) / n);
					l = std::min(l, p.x);
					b = std::min(b, p.y);
					r = std::max(r, p.x);
					t = std::max(t, p.y);
				}
			}
		}
	}

	void EdgeColoringSimple(Shape& shape, const double angleThreshold, uint64 seed)
	{
		const double crossThreshold = std::sin(angleThreshold);
		for (Contour& contour : shape.contours)
		{
			std::vector<size_t> corners;
			if (!contour.edges.empty())
			{
				Vec2 prevDirection = Normalized(contour.edges.back().direction(1.0));
				for (size_t i = 0; i < contour.edges.size(); ++i)
				{
					const Vec2 direction = Normalized(contour.edges[i].direction(0.0));
					if (IsCorner(prevDirection, direction, crossThreshold))
					{
						corners.push_back(i);
					}
					prevDirection = Normalized(contour.edges[i].direction(1.0));
				}
			}

			if (corners.empty())
			{
				for (EdgeSegment& edge : contour.edges)
				{
					edge.color = White;
				}
				continue;
			}

			if (corners.size() == 1)
			{
				// A teardrop: three colours around the one corner.
				EdgeColor colors[3] = {White, White, White};
				SwitchColor(colors[0], seed);
				colors[2] = colors[0];
				SwitchColor(colors[2], seed);
				const size_t corner = corners.front();
				std::vector<EdgeSegment> edges = contour.edges;
				if (edges.size() < 3)
				{
					std::vector<EdgeSegment> parts;
					for (size_t i = 0; i < edges.size(); ++i)
					{
						EdgeSegment a, b, c;
						edges[(corner + i) % edges.size()].split(a, b, c);
						parts.insert(parts.end(), {a, b, c});
					}
					edges = std::move(parts);
				}
				else
				{
					std::rotate(edges.begin(), edges.begin() + static_cast<std::ptrdiff_t>(corner), edges.end());
				}
				const size_t m = edges.size();
				for (size_t j = 0; j < m; ++j)
				{
					const int32 k =
					    static_cast<int32>(3.0 + 2.875 * static_cast<double>(j) / static_cast<double>(m - 1) - 1.4375 + 0.5) -
					    3;
					edges[j].color = colors[std::clamp(k + 1, 0, 2)];
				}
				contour.edges = std::move(edges);
				continue;
			}

			const size_t cornerCount = corners.size();
			const size_t m = contour.edges.size();
			size_t spline = 0;
			const size_t start = corners.front();
			EdgeColor color = White;
			SwitchColor(color, seed);
			const EdgeColor initialColor = color;
			for (size_t i = 0; i < m; ++i)
			{
				const size_t index = (start + i) % m;
				if ((spline + 1 < cornerCount) && (corners[spline + 1] == index))
				{
					++spline;
					SwitchColor(color, seed, (spline == cornerCount - 1) ? initialColor : Black);
				}
				contour.edges[index].color = color;
			}
		}
	}

	namespace
	{
		// For each colour mask (bit c: the piece feeds channel c), the largest of the overall value [3] and the values
		// of the channels in the mask.
		void LargestByMask(const double (&byChannel)[4], double (&byMask)[8])
		{
			for (uint32 mask = 0; mask < 8; ++mask)
			{
				double v = byChannel[3];
				for (int32 c = 0; c < 3; ++c)
				{
					if ((mask >> c) & 1)
					{
						v = std::max(v, byChannel[c]);
					}
				}
				byMask[mask] = v;
			}
		}

		// Runs of consecutive pieces with the box around them and the channels they feed, so that a texel can pass
		// over a run far from it with one test.
		constexpr uint32 PiecesPerRun = 4;

		struct PieceRun
		{
			double l, b, r, t;
			uint32 begin, end;
			uint8 colors;
			// The pieces' start points, directions and inverse squared lengths side by side, so that the squared
			// distances of a run are computed together; the lanes past `end` repeat the last piece.
			double ax[PiecesPerRun], ay[PiecesPerRun], dx[PiecesPerRun], dy[PiecesPerRun], inv[PiecesPerRun];
		};

		[[nodiscard]] std::vector<PieceRun> MakeRuns(const std::vector<Piece>& pieces)
		{
			std::vector<PieceRun> runs;
			runs.reserve((pieces.size() + PiecesPerRun - 1) / PiecesPerRun);
			for (uint32 begin = 0; begin < pieces.size(); begin += PiecesPerRun)
			{
				const uint32 end = std::min<uint32>(begin + PiecesPerRun, static_cast<uint32>(pieces.size()));
				PieceRun run{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
				             -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
				             begin, end, 0, {}, {}, {}, {}, {}};
				for (uint32 lane = 0; lane < PiecesPerRun; ++lane)
				{
					const Piece& piece = pieces[std::min(begin + lane, end - 1)];
					run.ax[lane] = piece.a.x;
					run.ay[lane] = piece.a.y;
					run.dx[lane] = piece.d.x;
					run.dy[lane] = piece.d.y;
					run.inv[lane] = piece.invLengthSq;
				}
				for (uint32 i = begin; i < end; ++i)
				{
					const Piece& piece = pieces[i];
					const double x0 = piece.a.x, y0 = piece.a.y;
					const double x1 = piece.a.x + piece.d.x, y1 = piece.a.y + piece.d.y;
					run.l = std::min({run.l, x0, x1});
					run.b = std::min({run.b, y0, y1});
					run.r = std::max({run.r, x0, x1});
					run.t = std::max({run.t, y0, y1});
					run.colors = static_cast<uint8>(run.colors | piece.color);
				}
				runs.push_back(run);
			}
			return runs;
		}

		[[nodiscard]] inline double BoxDistanceSq(const PieceRun& run, const Vec2& p) noexcept
		{
			const double dx = std::max(std::max(run.l - p.x, p.x - run.r), 0.0);
			const double dy = std::max(std::max(run.b - p.y, p.y - run.t), 0.0);
			return dx * dx + dy * dy;
		}

		// At least (sqrt(distanceSq) + margin)^2, without the square root: 2 sqrt(x) <= x + 1.
		[[nodiscard]] inline double WidenedSq(const double distanceSq, const double margin) noexcept
		{
			return distanceSq + margin * (distanceSq + 1.0) + margin * margin;
		}

		[[nodiscard]] inline double SquaredDistanceTo(const Piece& piece, const Vec2& p) noexcept
		{
			const Vec2 ap{p.x - piece.a.x, p.y - piece.a.y};
			const double t = std::clamp(Dot(ap, piece.d) * piece.invLengthSq, 0.0, 1.0);
			const double qx = ap.x - piece.d.x * t;
			const double qy = ap.y - piece.d.y * t;
			return qx * qx + qy * qy;
		}

		// SquaredDistanceTo for each piece of the run (the same operations, lane by lane).
		inline void RunDistancesSq(const PieceRun& run, const Vec2& p, double (&out)[PiecesPerRun]) noexcept
		{
			for (uint32 lane = 0; lane < PiecesPerRun; ++lane)
			{
				const double apx = p.x - run.ax[lane];
				const double apy = p.y - run.ay[lane];
				const double t = std::min(std::max((apx * run.dx[lane] + apy * run.dy[lane]) * run.inv[lane], 0.0), 1.0);
				const double qx = apx - run.dx[lane] * t;
				const double qy = apy - run.dy[lane] * t;
				out[lane] = qx * qx + qy * qy;
			}
		}

		// The pieces whose y span holds the row's sample height: the only ones that step the winding number.
		void CrossingPieces(std::vector<uint32>& out, const std::vector<Piece>& pieces, const double y)
		{
			out.clear();
			for (uint32 i = 0; i < pieces.size(); ++i)
			{
				const double ay = pieces[i].a.y;
				const double by = pieces[i].a.y + pieces[i].d.y;
				if (((ay <= y) && (y < by)) || ((by <= y) && (y < ay)))
				{
					out.push_back(i);
				}
			}
		}
	}

	void GenerateSDF(std::vector<float>& out, const int32 width, const int32 height, const Shape& shape,
	                 const double range, const Vec2& scale, const Vec2& translate)
	{
		out.assign(static_cast<size_t>(width) * height, 0.0f);
		const Flattened flat = Flatten(shape);
		const std::vector<PieceRun> runs = MakeRuns(flat.pieces);
		constexpr double Slack = 1e-7;
		constexpr double Infinity = std::numeric_limits<double>::infinity();
		constexpr uint32 None = std::numeric_limits<uint32>::max();
		constexpr int32 SegmentLength = 8;

		// The nearest piece of the previous texel and of the row's first texel: the distance to it bounds the
		// distance to the nearest from above, at the next texel too.
		uint32 previous = None;
		uint32 rowStart = None;
		const auto boundSq = [&](const uint32 from, const Vec2& a, const Vec2& b) {
			if (from == None)
			{
				return Infinity;
			}
			const Piece& piece = flat.pieces[from];
			return WidenedSq(std::max(SquaredDistanceTo(piece, a), SquaredDistanceTo(piece, b)), Slack);
		};
		std::vector<uint32> crossing;
		crossing.reserve(flat.pieces.size());
		std::vector<uint32> segmentRuns;
		segmentRuns.reserve(runs.size());

		for (int32 y = 0; y < height; ++y)
		{
			CrossingPieces(crossing, flat.pieces, SamplePoint(0, y, scale, translate).y);
			for (int32 x = 0; x < width; ++x)
			{
				const Vec2 p = SamplePoint(x, y, scale, translate);
				const uint32 from = (x == 0) ? rowStart : previous;
				if ((x % SegmentLength) == 0)
				{
					const Vec2 last = SamplePoint(std::min(x + SegmentLength, width) - 1, y, scale, translate);
					const double limitSq = boundSq(from, p, last);
					const double l = std::min(p.x, last.x), r = std::max(p.x, last.x);
					segmentRuns.clear();
					for (uint32 i = 0; i < runs.size(); ++i)
					{
						const PieceRun& run = runs[i];
						const double dx = std::max(std::max(run.l - r, l - run.r), 0.0);
						const double dy = std::max(std::max(run.b - p.y, p.y - run.t), 0.0);
						if ((dx * dx + dy * dy) <= limitSq)
						{
							segmentRuns.push_back(i);
						}
					}
				}

				// The smallest squared distance, from the runs that can hold a piece within the bound.
				const double limitSq = boundSq(from, p, p);
				double best = Infinity;
				uint32 nearest = None;
				for (const uint32 r : segmentRuns)
				{
					const PieceRun& run = runs[r];
					if (BoxDistanceSq(run, p) > limitSq)
					{
						continue;
					}
					double distancesSq[PiecesPerRun];
					RunDistancesSq(run, p, distancesSq);
					for (uint32 i = run.begin; i < run.end; ++i)
					{
						if (distancesSq[i - run.begin] < best)
						{
							best = distancesSq[i - run.begin];
							nearest = i;
						}
					}
				}
				previous = nearest;
				if (x == 0)
				{
					rowStart = nearest;
				}

				int32 winding = 0;
				for (const uint32 i : crossing)
				{
					winding += WindingStep(flat.pieces[i], p);
				}
				const double distance = std::isfinite(best) ? std::sqrt(best) : 1e9;
				const double signedDistance = (winding != 0) ? distance : -distance;
				out[static_cast<size_t>(y) * width + x] = static_cast<float>(signedDistance / range + 0.5);
			}
		}
	}

	void GenerateMSDF(std::vector<float>& out, const int32 width, const int32 height, const Shape& shape,
	                  const double range, const Vec2& scale, const Vec2& translate, const double edgeThreshold)
	{
		out.assign(static_cast<size_t>(width) * height * 3, 0.0f);
		const Flattened flat = Flatten(shape);
		const std::vector<PieceRun> runs = MakeRuns(flat.pieces);

		// A texel keeps its nearest pieces (overall and per channel) when it looks only at the pieces within
		// `Near` of each nearest distance, walked in their usual order. Nearer than the nearest by less than the
		// tie tolerance, a piece can win on orthogonality, and a chain of such ties can move a nearest by at most
		// one tolerance per piece; beyond `Near` no piece can be part of it. `Slack` covers the rounding of the
		// box and distance sums.
		const double Near = 1e-6 + 4.0 * (static_cast<double>(flat.pieces.size()) + 2.0) * Nearest::Epsilon;
		constexpr double Slack = 1e-7;
		constexpr double Infinity = std::numeric_limits<double>::infinity();

		// The nearest pieces (red, green, blue, overall) of the previous texel and of the row's first texel: the
		// distance to such a piece bounds the distance to the nearest from above, at the next texel too.
		constexpr uint32 None = std::numeric_limits<uint32>::max();
		uint32 previous[4] = {None, None, None, None};
		uint32 rowStart[4] = {None, None, None, None};
		const auto boundsFrom = [&](const uint32 (&from)[4], const Vec2& a, const Vec2& b, double (&limitSq)[8]) {
			double boundSq[4];
			for (int32 k = 0; k < 4; ++k)
			{
				if (from[k] == None)
				{
					boundSq[k] = Infinity;
					continue;
				}
				if ((k > 0) && (from[k] == from[k - 1]))
				{
					boundSq[k] = boundSq[k - 1];
					continue;
				}
				const Piece& piece = flat.pieces[from[k]];
				const double distanceSq = SquaredDistanceTo(piece, a);
				boundSq[k] = WidenedSq((a == b) ? distanceSq : std::max(distanceSq, SquaredDistanceTo(piece, b)), Near + Slack);
			}
			// For each colour mask of a piece or run, the largest of the bounds of the nearest it can feed.
			LargestByMask(boundSq, limitSq);
		};

		struct Candidate
		{
			double distanceSq;
			uint32 index;
			uint8 color;
		};
		std::vector<Candidate> candidates(flat.pieces.size());
		std::vector<uint32> crossing;
		crossing.reserve(flat.pieces.size());
		std::vector<uint32> segmentRuns;
		segmentRuns.reserve(runs.size());
		constexpr int32 SegmentLength = 8;

		for (int32 y = 0; y < height; ++y)
		{
			CrossingPieces(crossing, flat.pieces, SamplePoint(0, y, scale, translate).y);
			for (int32 x = 0; x < width; ++x)
			{
				const Vec2 p = SamplePoint(x, y, scale, translate);
				const bool first = (x == 0);
				const uint32(&from)[4] = first ? rowStart : previous;

				if ((x % SegmentLength) == 0)
				{
					// The runs any texel of the next few can need: the distance to a piece is convex, so along the
					// segment it is largest at one of its ends.
					const Vec2 last = SamplePoint(std::min(x + SegmentLength, width) - 1, y, scale, translate);
					double limitSq[8];
					boundsFrom(from, p, last, limitSq);
					const double l = std::min(p.x, last.x), r = std::max(p.x, last.x);
					segmentRuns.clear();
					for (uint32 i = 0; i < runs.size(); ++i)
					{
						const PieceRun& run = runs[i];
						const double dx = std::max(std::max(run.l - r, l - run.r), 0.0);
						const double dy = std::max(std::max(run.b - p.y, p.y - run.t), 0.0);
						if ((dx * dx + dy * dy) <= limitSq[run.colors])
						{
							segmentRuns.push_back(i);
						}
					}
				}

				double limitSq[8];
				boundsFrom(from, p, p, limitSq);

				// The exact nearest squared distances, from the runs that can hold a piece within the bounds.
				double nearestSqByMask[8] = {Infinity, Infinity, Infinity, Infinity, Infinity, Infinity, Infinity, Infinity};
				uint32 nearestByMask[8] = {None, None, None, None, None, None, None, None};
				size_t candidateCount = 0;
				for (const uint32 r : segmentRuns)
				{
					const PieceRun& run = runs[r];
					if (BoxDistanceSq(run, p) > limitSq[run.colors])
					{
						continue;
					}
					double distancesSq[PiecesPerRun];
					RunDistancesSq(run, p, distancesSq);
					for (uint32 i = run.begin; i < run.end; ++i)
					{
						const uint8 color = flat.pieces[i].color;
						const double distanceSq = distancesSq[i - run.begin];
						candidates[candidateCount++] = Candidate{distanceSq, i, color};
						if (distanceSq < nearestSqByMask[color])
						{
							nearestSqByMask[color] = distanceSq;
							nearestByMask[color] = i;
						}
					}
				}
				double nearestSq[4] = {Infinity, Infinity, Infinity, Infinity};
				uint32 nearest[4] = {None, None, None, None};
				for (uint32 mask = 0; mask < 8; ++mask)
				{
					if (nearestByMask[mask] == None)
					{
						continue;
					}
					for (int32 k = 0; k < 4; ++k)
					{
						if (((k == 3) || ((mask >> k) & 1)) && (nearestSqByMask[mask] < nearestSq[k]))
						{
							nearestSq[k] = nearestSqByMask[mask];
							nearest[k] = nearestByMask[mask];
						}
					}
				}
				double keepSq[8];
				{
					double keep[4];
					for (int32 k = 0; k < 4; ++k)
					{
						keep[k] = WidenedSq(nearestSq[k], Near);
					}
					LargestByMask(keep, keepSq);
				}
				std::copy(std::begin(nearest), std::end(nearest), std::begin(previous));
				if (first)
				{
					std::copy(std::begin(nearest), std::end(nearest), std::begin(rowStart));
				}

				Nearest channel[3];
				Nearest overall;
				for (size_t k = 0; k < candidateCount; ++k)
				{
					const Candidate& candidate = candidates[k];
					if (candidate.distanceSq > keepSq[candidate.color])
					{
						continue;
					}
					const Piece& piece = flat.pieces[candidate.index];
					// A piece farther than every nearest it could replace (overall and its channels') by more than
					// the tie tolerance replaces none of them: skip its square roots. The margin keeps the squared
					// test on the safe side of rounding.
					double limit = overall.distance;
					for (int32 c = 0; c < 3; ++c)
					{
						if ((piece.color >> c) & 1)
						{
							limit = std::max(limit, channel[c].distance);
						}
					}
					limit += Nearest::Epsilon;
					if (candidate.distanceSq > (limit * limit * (1.0 + 1e-9)))
					{
						continue;
					}
					const Nearest n = NearestOn(piece, p);
					if (n.closerThan(overall))
					{
						overall = n;
					}
					for (int32 c = 0; c < 3; ++c)
					{
						if (((piece.color >> c) & 1) && n.closerThan(channel[c]))
						{
							channel[c] = n;
						}
					}
				}

				int32 winding = 0;
				for (const uint32 i : crossing)
				{
					winding += WindingStep(flat.pieces[i], p);
				}

				const double trueDistance = overall.piece ? ((winding != 0) ? overall.distance : -overall.distance) : -1e9;
				double value[3];
				for (int32 c = 0; c < 3; ++c)
				{
					value[c] = channel[c].piece ? PseudoDistance(channel[c], p, flat.edges) : trueDistance;
				}

				// The median decides inside and outside for the shader: where it contradicts the winding rule
				// (overlapping contours, edges meeting from far apart) the true distance is the safe answer.
				const double median = Median(value[0], value[1], value[2]);
				if ((median > 0.0) != (trueDistance > 0.0))
				{
					value[0] = value[1] = value[2] = trueDistance;
				}

				float* const texel = &out[(static_cast<size_t>(y) * width + x) * 3];
				for (int32 c = 0; c < 3; ++c)
				{
					texel[c] = static_cast<float>(value[c] / range + 0.5);
				}
			}
		}
		CorrectMSDFClashes(out, width, height, edgeThreshold / (range * std::min(scale.x, scale.y)));
	}

	namespace
	{
		// Whether texel a clashes with its neighbour b and is the one of the two to flatten.
		[[nodiscard]] bool Clashes(const float* a, const float* b, const double threshold) noexcept
		{
			// The channels by how much they change, the largest first and ties in channel order (an insertion
			// sort: three keys, no call).
			const float change[3] = {std::fabs(b[0] - a[0]), std::fabs(b[1] - a[1]), std::fabs(b[2] - a[2])};
			// Most neighbours change by less than the threshold in two channels or more: no clash, no sort.
			if ((((change[0] < threshold) + (change[1] < threshold) + (change[2] < threshold)) >= 2))
			{
				return false;
			}
			int32 order[3] = {0, 1, 2};
			for (int32 i = 1; i < 3; ++i)
			{
				const int32 v = order[i];
				int32 j = i;
				if (change[v] > change[order[0]])
				{
					for (; j > 0; --j)
					{
						order[j] = order[j - 1];
					}
				}
				else
				{
					for (; change[v] > change[order[j - 1]]; --j)
					{
						order[j] = order[j - 1];
					}
				}
				order[j] = v;
			}
			if (change[order[1]] < threshold)
			{
				return false;
			}
			if ((b[0] == b[1]) && (b[1] == b[2]))
			{
				return false;
			}
			const int32 steady = order[2];
			return std::fabs(a[steady] - 0.5) >= std::fabs(b[steady] - 0.5);
		}
	}

	void CorrectMSDFClashes(std::vector<float>& field, const int32 width, const int32 height, const double threshold)
	{
		if ((width <= 0) || (height <= 0) || (field.size() < static_cast<size_t>(width) * height * 3))
		{
			return;
		}
		const auto at = [&](const int32 x, const int32 y) { return &field[(static_cast<size_t>(y) * width + x) * 3]; };
		std::vector<uint8> clash(static_cast<size_t>(width) * height, 0);
		const auto mark = [&](const int32 ax, const int32 ay, const int32 bx, const int32 by) {
			if (Clashes(at(ax, ay), at(bx, by), threshold))
			{
				clash[static_cast<size_t>(ay) * width + ax] = 1;
			}
			if (Clashes(at(bx, by), at(ax, ay), threshold))
			{
				clash[static_cast<size_t>(by) * width + bx] = 1;
			}
		};
		for (int32 y = 0; y < height; ++y)
		{
			for (int32 x = 0; x < width; ++x)
			{
				if ((x + 1) < width)
				{
					mark(x, y, x + 1, y);
				}
				if ((y + 1) < height)
				{
					mark(x, y, x, y + 1);
				}
			}
		}
		// Flattened only after every pair was judged, so the result does not depend on the walking order.
		for (int32 y = 0; y < height; ++y)
		{
			for (int32 x = 0; x < width; ++x)
			{
				if (clash[static_cast<size_t>(y) * width + x])
				{
					float* const t = at(x, y);
					const float m = std::max(std::min(t[0], t[1]), std::min(std::max(t[0], t[1]), t[2]));
					t[0] = t[1] = t[2] = m;
				}
			}
		}
	}
}
