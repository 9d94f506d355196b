#pragma once
// The payment receipt (A4 portrait): value, the value in words, payee and document, one line per
// cheque of the list given, and the paying branch's company, address and CNPJ read with
// consultas::FilialDoRecibo.

#include "platform/data/DataPacket.h"

#include <QDate>
#include <QString>
#include <memory>

namespace cv::data { class ProviderConnection; }
namespace cv::print { class Report; }

namespace cv::finance::pagamento {

struct DadosDoRecibo {
    QString documento, favorecido;
    double valor = 0;
    QDate emissao;                 // the workstation's date
    data::DataPacket cheques;      // Banco, DigitoDoBanco, Descricao, Agencia, DigitoDaAgencia, Cheque
    QString razaoSocial, endereco, cnpj;
};

// The paying branch's company, address and CNPJ into `d`.
void leFilialDoRecibo(data::ProviderConnection &c, const QString &filial, DadosDoRecibo &d);
std::unique_ptr<print::Report> montaRecibo(const DadosDoRecibo &d);

// Previews one receipt. `Data` is not used: the receipt carries the workstation's date.
void ImprimeReciboDePagamento(const QString &FilialLancamento, const QString &Documento, const data::DataPacket &cheques, double Valor,
                              const QDate &Data, const QString &Favorecido, data::ProviderConnection *faturamento = nullptr);

} // namespace cv::finance::pagamento
