#pragma once
// A delivery-list number typed in an edit: padded with zeros to its eight digits in place, or
// refused with the screens' message and the focus kept there.

class QLineEdit;

namespace cv::delivery {

// False when the edit holds something other than digits (told, focus back on it); an empty
// edit is left as it is and answers false too, so the caller moves on only after a number.
bool completaNumeroDaRE(QLineEdit *edit);

} // namespace cv::delivery
