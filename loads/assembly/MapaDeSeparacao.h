#pragma once
// The load assembly screen's two printouts on the text grid of TImpressao: the separation map
// of a load, by which the warehouse picks its goods invoice by invoice, and the branch's
// loading forecast by store. Both are plain functions of the rows read, so the pages can be
// checked without a window or a server; the screen reads the rows and shows the pages.
//
// The map's page is landscape A4 with lines of 3.2 mm, so its 62 lines fit on the page; the
// forecast keeps portrait A4 with lines of 4 mm for its 70. Both heads print the server's date
// (and the map its time), never the workstation's.

#include "platform/print/PageModel.h"

#include <QDate>
#include <QList>
#include <QString>

namespace cv::data { struct DataPacket; }

namespace cv::loads {

// One row of the map: an invoice of the load (synthetic) or one product line of it (analytic).
struct LinhaDoMapa {
    QString filialLancamento, numeroDaCarga, nomeDoDestinatario, pedido, notaFiscal, notaFiscalSerie, controle, nomeDoRemetente;
    QString codigoDoProdutoCliente, descricao, dun14, ean13;
    double quantidadeUnidade = 0, quantidadeCaixa = 0;
};
QList<LinhaDoMapa> linhasDoMapa(const data::DataPacket &p);

// One released invoice of the branch whose bill waits for delivery.
struct NotaDaPrevisao {
    QString destinatario, remetente, conhecimento, notaFiscal;
    double volumes = 0, pesoBruto = 0, pesoCubado = 0, cubagem = 0, valor = 0;
};
QList<NotaDaPrevisao> notasDaPrevisao(const data::DataPacket &p);

inline constexpr double kPassoDaLinhaDoMapa = 3.2, kPassoDaLinhaDaPrevisao = 4.0;

// `dataHora` is the server's date and time as the head prints it.
print::PageDocument mapaDeSeparacao(const QList<LinhaDoMapa> &linhas, bool analitico, const QString &dataHora);

// `razaoSocial` is the company's legal name; `hoje` the server's date.
print::PageDocument previsaoDeCarregamento(const QList<NotaDaPrevisao> &notas, const QString &razaoSocial, const QDate &hoje);

} // namespace cv::loads
