#pragma once
// What both received-invoices report screens share: a party picked with the client look-up
// (read through the generic provider of the general data server) and the e-mail panel whose
// addressees are the party's "E-MAIL" contacts. The mail leaves through the session branch's
// "RELATORIO" account on the server (EnviarEmailDeEnvio), so its password never reaches the
// workstation.

#include "invoices/NotasRecebidas.h"

#include <QGroupBox>
#include <QString>
#include <functional>
#include <memory>

class QCheckBox;
class QKeyEvent;
class QProgressBar;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QVBoxLayout;

namespace cv::data { class ClientDataSet; }
namespace cv::print { struct TextDocument; class TextJob; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::invoices {

class PainelDaParte : public QGroupBox {
    Q_OBJECT
public:
    PainelDaParte(const QString &rotulo, const QString &nome, remote::ConnectionBroker &licenca, QWidget *parent = nullptr);

    QLineEdit *Edit_Cnpj;
    QLineEdit *Edit_RazaoSocial;
    QPushButton *BitBtn_Consulta;
    // The client look-up; tests put their own.
    std::function<QString()> consultaCliente;

    // Reloads the party from CLIENTE; an unknown CNPJ leaves it empty but for the CNPJ.
    void Carrega(const QString &cnpj);
    const ParteDoRelatorio &parte() const { return m_parte; }

signals:
    void mudou();

private:
    remote::ConnectionBroker &m_licenca;
    ParteDoRelatorio m_parte;
};

class PainelDeEmail : public QGroupBox {
    Q_OBJECT
public:
    PainelDeEmail(remote::ConnectionBroker &licenca, QWidget *parent = nullptr);
    ~PainelDeEmail() override;

    QCheckBox *CheckBox_Email;
    data::ClientDataSet *ClientDataSet_Contato;
    QTableView *DBGrid_Contato;
    QPushButton *Button_Marcar, *Button_Desmarcar;
    QCheckBox *CheckBox_OutroEmail;
    QLineEdit *Edit_OutroEmail;

    // The CNPJ whose contacts are the addressees.
    std::function<QString()> cnpjDosContatos;

    bool enviar() const;
    void CarregaContatos();
    void Marca(const QString &marca);   // every row; the current row stays
    QList<ContatoDoRelatorio> contatos() const;
    QString destinatarios() const;

    // Saves the pages as text under `nome` in the installation's report folder and sends the
    // file. Throws std::runtime_error with the mail server's text; returns the file's path.
    QString Envia(const print::TextDocument &doc, const QString &nome, const QString &segundaLinha);

private:
    void habilita();
    remote::ConnectionBroker &m_licenca;
    QString m_assunto;
};

// The installation's folder for saved reports, created on demand.
QString pastaDeRelatorios();

// What both report screens do around their own choices: read the invoice lines under the wait
// window, lay the pages with the progress bar, e-mail them and close the report. A child window
// of the main window that frees itself on close; Esc closes, F1 helps, Ctrl+K captures it.
class TelaDeNotasRecebidas : public QWidget {
    Q_OBJECT
public:
    TelaDeNotasRecebidas(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca, QWidget *parent);
    ~TelaDeNotasRecebidas() override;

    data::ClientDataSet *ClientDataSet_RelatorioImprimir;
    QProgressBar *ProgressBar;
    QPushButton *BitBtn_Imprimir;
    QPushButton *BitBtn_Fechar;
    PainelDeEmail *Email;

    // The report as laid out last (left open when the e-mail failed).
    print::TextJob &trabalho() { return *m_job; }

protected:
    // The rows of `s` under the wait window; empty with the message when there are none.
    QList<NotaRecebida> leNotas(const SelecaoDoRelatorio &s, const QString &espera);
    QString dataHoraDoServidor();
    // The lower part both screens share: the e-mail panel (its addressees are `dono`'s contacts),
    // the progress bar and the buttons, "&Imprimir" running `imprimir`.
    void montaRodape(QVBoxLayout *v, PainelDaParte *dono, const std::function<void()> &imprimir);
    // Set-up dialog, pages, e-mail, close. False when cancelled or the e-mail failed.
    bool imprime(int colunas, const std::function<void(print::TextJob &, const std::function<void()> &)> &paginas,
                 const QString &nomeDoArquivo, const QString &segundaLinha);
    void keyPressEvent(QKeyEvent *e) override;

    remote::ConnectionBroker &m_operacional;
    remote::ConnectionBroker &m_licenca;

private:
    std::unique_ptr<print::TextJob> m_job;
};

} // namespace cv::invoices
