#pragma once

namespace Quorlan::Tapstride::Engine {

/// How an image covers its rectangle.
enum class ImageType { Simple, Sliced, Tiled, Filled };

/// How a filled image grows with its fill amount.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// Fill origins; an image's fill origin is the number of one of these, read against its fill method.
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
enum class Origin180 { Bottom, Left, Top, Right };
enum class Origin360 { Bottom, Right, Top, Left };

} // namespace Quorlan::Tapstride::Engine
