#pragma once
// TForm_GerenciaXML, the manager of a receivable's (fatura's) documents: the bills of lading
// billed by receivables issued in a period, found by the client's (sacado's) name or CNPJ/CPF
// or by the period alone and filtered by whether the receivable was e-mailed (generic provider,
// statements in cte/ConsultasDosGerenciadores.h). Each marked invoice goes in one message with
// its marked CT-e's files through billing's invoice send (EnviaFaturaPorEmail of the operational
// server, account of kind "ENVIO DE XML E PDF DO CT-E"; ContaDeEmailDeEnvio only says whether
// the branch has one, never the password). Opened from its menu row (Form_GerenciaXML).

#include "cte/TelaDosXml.h"

#include "cte/EnvioDeFaturaPorEmail.h"

#include <QDate>
#include <QList>
#include <QString>

class QCheckBox;
class QLineEdit;

namespace cv::data { struct Param; }
namespace cv::ui { class MaskEdit; }

namespace cv::cte {

enum class TipoDaGerencia { Sacado, DataDeEmissao, CnpjCpf };

// The search of a kind, its text (the client's name, or its CNPJ/CPF as the field shows it),
// the period of the receivables' issue and the "Enviadas" choice ("NAO", "SIM", "TODOS").
struct PesquisaDaGerencia {
    QString sql;
    QList<data::Param> params;
};
PesquisaDaGerencia pesquisaDaGerencia(TipoDaGerencia tipo, const QString &texto, const QDate &inicio, const QDate &fim,
                                      const QString &enviadas);

class TForm_GerenciaXML : public TelaDeGerenciaDosXml {
    Q_OBJECT
public:
    explicit TForm_GerenciaXML(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    ~TForm_GerenciaXML() override;

    TipoDaGerencia tipo() const;
    void escolheTipo(TipoDaGerencia tipo);
    void Pesquisar();
    // The kind of send the options choose: "B" the invoice and its boletos, "F" the invoice only.
    QString tipoDeEnvio() const;
    void IniciarEnvio();
    bool temRemetente() const { return m_temRemetente; }

    QAction *Action_IniciarEnvio = nullptr;
    QRadioButton *RadioButton_Sacado = nullptr, *RadioButton_DataDeEmissao = nullptr, *RadioButton_CnpjCpf = nullptr;
    ui::MaskEdit *MaskEdit_Dados = nullptr;
    QComboBox *ComboBox_Enviadas = nullptr;
    QPlainTextEdit *Memo_Arquivos = nullptr, *Memo_Erros = nullptr;
    QLineEdit *Edit_EmailExtra = nullptr;

private:
    // The marked rows as invoices, in list order, each with its marked CT-e (and, sending
    // boletos, its live duplicatas).
    QList<FaturaParaEnvio> faturasMarcadas();
    bool m_temRemetente = false;
    QString m_tipoDeEnvio;
};

void registraTelaGerenciaXML();

} // namespace cv::cte
