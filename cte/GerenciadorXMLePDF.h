#pragma once
// TForm_GerenciadorXMLePDF, the sender of CT-e XML and PDF to their parties: the authorised and
// cancelled CT-e found by a party's name or CNPJ in a period, or by a CT-e, shipper invoice,
// control or receivable number, with the parties' CT-e addresses (generic provider, statements
// in cte/ConsultasDosGerenciadores.h). Each marked CT-e goes in one message to its parties with
// its XML files and DACTE PDF, sent by the server (EnviaXMLePDFDoCTe, the sender account never
// leaves it), which writes the bill's history line. Opened from its menu row (Form_GerenciadorXMLePDF).

#include "cte/TelaDosXml.h"

#include <QDate>
#include <QList>
#include <QString>

class QLineEdit;

namespace cv::data { struct Param; }

namespace cv::cte {

enum class TipoDoGerenciador { RazaoSocial, CTe, NFe, Controle, CnpjCpf, Fatura };

// The search of a kind, its typed text and period. "Razão Social" and "Cnpj/Cpf" hold to the
// period (an empty text: the period alone); the number kinds take the typed number padded with
// zeros (CT-e, NF-e and receivable 8, control 12) and no period. `valida` is false for a number
// kind whose text is not a whole number.
struct PesquisaDoGerenciador {
    QString sql;
    QList<data::Param> params;
    bool valida = true;
};
PesquisaDoGerenciador pesquisaDoGerenciador(TipoDoGerenciador tipo, const QString &texto, const QDate &inicio, const QDate &fim);

class TForm_GerenciadorXMLePDF : public TelaDeGerenciaDosXml {
    Q_OBJECT
public:
    explicit TForm_GerenciadorXMLePDF(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    TipoDoGerenciador tipo() const;
    void Pesquisar();
    void EnviarEmail();

    QAction *Action_EnviarEmail = nullptr;
    QRadioButton *RadioButton_RazaoSocial = nullptr, *RadioButton_CTe = nullptr, *RadioButton_NFe = nullptr,
                 *RadioButton_Controle = nullptr, *RadioButton_CnpjCpf = nullptr, *RadioButton_Fatura = nullptr;
    QLineEdit *Edit_Dados = nullptr;
    QPlainTextEdit *Memo_Anexos = nullptr;

private:
    // The row's files written into the installation's "XML_CTe" folder and its DACTE PDF; false
    // (with the reason) when one could not be made.
    bool arquivosDaLinha(QStringList &arquivos, QString &erro);
};

void registraTelaGerenciadorXMLePDF();

} // namespace cv::cte
