#pragma once
// The payment commitment ("Compromisso de Pagamento"): one Letter page per payable with the
// company's header, the document with its first instalment, the supplier with the remark lines
// and the authorisation box. Read through DataSetProvider_Geral of the financial identity.

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <memory>

namespace cv::data { class ProviderConnection; }
namespace cv::print { class Report; }
namespace cv::shell { struct TConfig; }

namespace cv::finance::lancamento {

struct DadosDoCompromisso {
    bool encontrado = false;
    QString chave, fornecedor, diversos;
    QDateTime dataDaCompra;
    double valor = 0;           // of the first instalment the instalment read returns
    QDate vencimento;
    QStringList observacoes;    // each trimmed, in order
};

DadosDoCompromisso leCompromisso(cv::data::ProviderConnection &faturamento, const QString &filialLancamento, const QString &controle);
// The page; the logo only for the installations of the commitment's list.
std::unique_ptr<cv::print::Report> montaCompromisso(const DadosDoCompromisso &d, const shell::TConfig &c);

// Visualizar "SIM" (trimmed) previews, any other value prints at once. Nothing is printed for a
// payable that does not exist; false then.
bool ImprimeCompromisso(const QString &FilialLancamento, const QString &Controle, const QString &Visualizar,
                        cv::data::ProviderConnection *faturamento = nullptr);

} // namespace cv::finance::lancamento
