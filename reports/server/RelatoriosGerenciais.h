#pragma once
// The management reports each topic declares on the registry (RegistroDeRelatorios.h), and the
// menu rows of their screens under the "Gerencial" node.

namespace cv::db { class Connection; }

namespace cv::reports::server {

inline constexpr auto TelaConhecimentosEmitidos = "Form_RelatorioConhecimentosEmitidos";
inline constexpr auto TelaPesoPorDestino = "Form_PesoPorDestino";

void declaraRelatoriosDeConhecimentos();
void semeiaMenuDosRelatorios(db::Connection &c);

} // namespace cv::reports::server
