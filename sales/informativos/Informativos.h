#pragma once
// The client mailings of the sales side: the sender accounts per branch and kind of information
// ("Configurações de Envio de Email", the password typed but never read back), the reports of
// the clients sent a loading notice on a day and of the clients registered for each kind, and
// the shipment-notice letters of the trips that left in a period. Page reports in millimetres,
// Courier New on 1 mm columns and 4 mm lines.

#include "platform/print/PageModel.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QWidget>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::sales {

// The kinds of information an account may send, as the list offers them.
QStringList tiposDeInformacao();

// One printed line of the e-mail reports: the client, one of its addresses and, at the right,
// when it was informed or what it is registered for.
struct ContatoDoRelatorio {
    QString cnpj, razaoSocial, contato, aDireita;
};
// `informados`: the report of the clients sent `tipo` on `dia`; otherwise of the registered ones.
print::PageDocument paginasDosContatosPorEmail(const QList<ContatoDoRelatorio> &linhas, bool informados, const QString &tipo,
                                               const QDate &dia, const QDate &hoje);

// One row of the shipment notices: a bill on a trip with one of its invoices.
struct EmbarqueDaCarta {
    QString empresa, fone, conhecimento, origem, destino, remetente, destinatario, notaFiscal;
    int volumes = 0;
    double peso = 0, valorDaNota = 0, frete = 0;
    QDateTime saida, previsao;
};
// The letters: a new one on a new page for each sender, addressed to it or (`aoDestinatario`) to
// the consignee of its first row; one line per bill; a letter longer than a page goes on under
// its header.
print::PageDocument cartasDeEmbarque(const QList<EmbarqueDaCarta> &linhas, bool aoDestinatario, const QString &inicial,
                                     const QString &final);

class TForm_ConfiguraEmail : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ConfiguraEmail(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_TipoDeInformacao;
    QTableView *DBGrid_TipoDeInformacao;
    QGroupBox *GroupBox_Dados;
    QComboBox *ComboBox_Filial, *ComboBox_TipoDeInformacao, *ComboBox_ConfirmacaoDeEnvio;
    QLineEdit *Edit_Assunto, *Edit_EmailDeEnvio, *Edit_Nome, *Edit_ServidorSmtp, *Edit_ServidorPop3, *Edit_Porta, *Edit_Usuario,
        *Edit_Senha, *Edit_ResponderPara, *Edit_HoraDeExecucao;
    QDateEdit *DateEdit_DataDeExecucao;
    QToolButton *ToolButton_Primeiro, *ToolButton_Anterior, *ToolButton_Proximo, *ToolButton_Ultimo, *ToolButton_Novo,
        *ToolButton_Excluir, *ToolButton_Confirmar, *ToolButton_Cancelar, *ToolButton_Fechar;

    void Novo();
    // Sends the editors' account; false when the server refused it (said).
    bool Confirmar();
    void Cancelar();
    void Excluir();
    // Leaving the kind list on a new row: told when the branch has that kind already.
    void SaiDoTipo();
    bool emInclusao() const { return m_novo; }

protected:
    // What was typed and not confirmed is not dropped without the user's word.
    void closeEvent(QCloseEvent *e) override;

private:
    void mostraLinha();
    void abre(const QString &filial = {}, const QString &tipo = {});
    void habilita();
    remote::ConnectionBroker *m_comercial;
    bool m_novo = false;
    bool m_digitado = false;   // an editor changed since the row was shown
};

class TForm_ClienteInformadoPorEmail : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_ClienteInformadoPorEmail(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    QDateEdit *DateTimePicker_DataDeEnvio;
    QComboBox *ComboBox_TipoDeInformacao, *ComboBox_TipoDeRelatorio;

    std::optional<print::PageDocument> MontaRelatorio() override;

private:
    remote::ConnectionBroker *m_licenca;
};

class TForm_ClienteCadastradosParaEmail : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_ClienteCadastradosParaEmail(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_TipoDeInformacao, *ComboBox_Ordem;

    std::optional<print::PageDocument> MontaRelatorio() override;

private:
    remote::ConnectionBroker *m_licenca;
};

class TForm_CorrespEmbarqueNovo : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_CorrespEmbarqueNovo(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    QDateEdit *DateTimePicker_Inicial, *DateTimePicker_Final;
    QCheckBox *CheckBox_Cliente, *CheckBox_TodosDoPeriodo;
    QRadioButton *RadioButton_Remetente, *RadioButton_Destinatario, *RadioButton_Ambos;
    ui::MaskEdit *MaskEdit_Cnpj;

    // "Imprimir": the letters' previews, two for "Ambos" (senders first).
    void Imprimir() override;
    // The letters as the choices ask, each set of them a document; empty when there is nothing.
    QList<print::PageDocument> Cartas();

private:
    void mostraOpcoes();
    remote::ConnectionBroker *m_licenca;
};

} // namespace cv::sales
