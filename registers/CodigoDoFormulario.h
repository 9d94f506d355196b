#pragma once
// What a branch prints with: the series of a form type a branch uses and the layout code of
// each (table FormularioSerieFilial), and the layout codes of a form type for the label
// printouts, which have no branch row. Document screens and print dispatchers read these.

#include <QString>
#include <QStringList>

namespace cv::data { class ProviderConnection; }

namespace cv::registers {

// The form types other subsystems read, spelt as the FORMULARIO rows must hold them.
namespace TipoDeFormulario {
inline constexpr auto Ctrc = "CTRC";
inline constexpr auto Minuta = "MINUTA";
inline constexpr auto Nfst = "NFST";
inline constexpr auto Nf = "NF";
inline constexpr auto Coleta = "COLETA";
inline constexpr auto ContratoDeFrete = "CONTRATO DE FRETE";
inline constexpr auto Fatura = "FATURA";
inline constexpr auto ManifestoDeViagem = "MANIFESTO DE VIAGEM";
inline constexpr auto RelacaoDeEntrega = "RELACAO DE ENTREGA";
inline constexpr auto RomaneioDeEntrega = "ROMANEIO DE ENTREGA";
inline constexpr auto RomaneioDeViagem = "ROMANEIO DE VIAGEM";
inline constexpr auto NotaFiscalDeServicos = "NOTA FISCAL DE SERVICOS";
inline constexpr auto ReciboDePagamentoAutonomo = "RECIBO DE PAGAMENTO AUTONOMO";
inline constexpr auto EtiquetasDeVolumes = "ETIQUETAS DE VOLUMES";
inline constexpr auto EtiquetasDaEmpresa = "ETIQUETAS DA EMPRESA";
inline constexpr auto EtiquetasParaFaturas = "ETIQUETAS PARA FATURAS";
} // namespace TipoDeFormulario

// The four-digit layout code with which `filial` prints documents of `tipoDeFormulario` in
// `serie`; empty when the branch has no row for them (the dispatcher then has no layout).
// Reads through the generic provider of `c` (the operational broker of the module).
QString CodigoDoFormularioDaFilial(cv::data::ProviderConnection *c, const QString &filial,
                                   const QString &tipoDeFormulario, const QString &serie);

// The series `filial` uses for a form type, in the order stored; `excetoSerie` left out when
// given (the "other series" lists of the document screens).
QStringList SeriesDaFilial(cv::data::ProviderConnection *c, const QString &filial, const QString &tipoDeFormulario,
                           const QString &excetoSerie = {});

// The layout codes of a form type (label printouts choose one of them), in code order.
QStringList CodigosDoFormulario(cv::data::ProviderConnection *c, const QString &tipoDeFormulario);

} // namespace cv::registers
