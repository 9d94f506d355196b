#pragma once
// What the layouts of customers' continuous forms read beyond the frame (MolduraDoConhecimento.h):
// the session's branch fields, the tax transparency text, texts made of a whole list, the title
// with the number trimmed, and the lists and look-ups some layouts read from the holder's general
// datasets with statements of their own.

#include "billoflading/printouts/MolduraDoConhecimento.h"

namespace cv::shell { struct TConfig; }

namespace cv::billoflading::printouts {

// The shipper invoices read again from the bill's invoice table (NotaFiscal, Volumes, Peso,
// ValorDaNota), in the order the table gives them.
inline const QString NotasDaTabelaDoConhecimento = QStringLiteral("ConhecimentoNotaFiscal");
// Look-ups over the general datasets: the freight table validity's PeriodoInicial (Tabela and
// Vigencia of the record) and the service's Descricao (Servico of the record, trimmed).
inline const QString InicioDaVigenciaDaTabela = QStringLiteral("InicioDaVigenciaDaTabela");
inline const QString DescricaoDoServicoDoConhecimento = QStringLiteral("DescricaoDoServicoDoConhecimento");

// Opens (statements in Consultas.h) the invoice table's rows in ClientDataSet_Geral for the list, and hands the source the
// two look-ups (ClientDataSet_Geral1, then ClientDataSet_Geral, opened when a layout reads them).
// The service's description reopens ClientDataSet_Geral: a layout reads it or the invoice list,
// never both.
void preparaConsultasGerais(TForm_Cnh &form, FonteDoConhecimento &fonte);
// The dispatcher's entry for a table layout that reads them.
LayoutDeConhecimento layoutDeTextoComConsultas(const lay::TextLayout &(*tabela)());

// A text field of the session record (shell::Config()).
lay::Text daSessao(QString shell::TConfig::*campo);
// A rule of the installation over the session's NomeFantasia and Filial (Instalacao.h).
lay::Cond daInstalacao(bool (*regra)(const QString &nomeFantasia, const QString &filial));
// The list's rows from `desde` (from 0), each `antes` + the field trimmed + `depois`, joined.
lay::Text textoDaLista(const QString &lista, const QString &campo, const QString &antes, const QString &depois, int desde = 0);
// The dispatch table's prefix followed by the bill's Conhecimento trimmed.
lay::Text tituloComNumeroAparado();
// Compares two numbers of the record.
lay::Cond numeroMenorQue(const QString &campoA, const QString &campoB);
// An amount of a ratio, printed only when its divisor is not zero.
lay::Cell razao(int linha, int coluna, const QString &mascara, lay::Num dividendo, lay::Num divisor, double fator = 1);

} // namespace cv::billoflading::printouts
