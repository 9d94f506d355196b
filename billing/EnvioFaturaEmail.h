#pragma once
// "Envio de Fatura & Boleto por e-mail": open duplicatas found by payer, batch, issue date,
// CNPJ/CPF or invoice (DataSetProvider_FaturaEnvioEmail of the general data server, the
// invoice's CT-e nested), marked, and each sent in one message through billing's invoice send
// (EnviaFaturaPorEmail, the branch's account "ENVIO DE FATURA E BOLETO"; ContaDeEmailDeEnvio
// only says whether the branch has one). Menu right Form_EnvioFaturaEmail.

#include "billing/EnvioDeFaturaPorEmail.h"
#include "cte/TelaDosXml.h"

#include <QDate>
#include <QList>
#include <QString>

class QCheckBox;
class QLineEdit;

namespace cv::data { struct Param; class DataSetModel; }
namespace cv::ui { class MaskEdit; }

namespace cv::billing {

enum class ModoDoEnvio { Sacado, Lote, DataDeEmissao, CnpjCpf, Fatura };

// The statement and parameters of a search: the mode, its text (name, CNPJ/CPF as the field
// shows it, invoice number already of eight digits, or the batch), the period (its last day
// whole) and "Enviadas" ("NAO", "SIM", "TODOS").
struct PesquisaDoEnvio {
    QString sql;
    QList<data::Param> params;
};
PesquisaDoEnvio pesquisaDoEnvio(ModoDoEnvio modo, const QString &texto, const QDate &inicio, const QDate &fim, const QString &enviadas);

class TForm_EnvioFaturaEmail : public cte::TelaDeGerenciaDosXml {
    Q_OBJECT
public:
    explicit TForm_EnvioFaturaEmail(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    ~TForm_EnvioFaturaEmail() override;

    ModoDoEnvio modo() const;
    void escolheModo(ModoDoEnvio modo);
    void Pesquisar();
    // The mark of the current duplicata; a payer without billing e-mail is asked for one.
    void alternaMarca();
    void IniciarEnvio();
    bool temRemetente() const { return m_temRemetente; }

    // Asked for the address of a payer without one (title, prompt) -> the typed text; a dialog by default.
    std::function<QString(const QString &, const QString &)> pedeEmail;
    // The send each message goes through; tests give its DACTE to it.
    std::function<void(EnvioDeFaturaPorEmail &)> preparaEnvio;

    data::ClientDataSet *ClientDataSet_Fatura = nullptr, *ClientDataSet_FaturaCte = nullptr;
    QTableView *DBGrid_Fatura = nullptr, *DBGrid_FaturaCte = nullptr;
    QAction *Action_IniciarEnvio = nullptr;
    QRadioButton *RadioButton_Sacado = nullptr, *RadioButton_Lote = nullptr, *RadioButton_DataDeEmissao = nullptr,
                 *RadioButton_CnpjCpf = nullptr, *RadioButton_Fatura = nullptr;
    ui::MaskEdit *RzMaskEdit_Dados = nullptr;
    QComboBox *RzComboBox_Lote = nullptr, *ComboBox_Enviadas = nullptr;
    QLineEdit *Edit_EmailAlterantivo = nullptr;
    QPlainTextEdit *Memo_Arquivos = nullptr;

private:
    FaturaParaEnvio faturaDaLinha();
    bool m_temRemetente = false;
    data::DataSetModel *m_modeloDosCte = nullptr;
};

void registraTelaEnvioFaturaEmail();

} // namespace cv::billing
