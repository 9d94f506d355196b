#pragma once
// TForm_EnvioCTeEmail, "Envio de CT-e por e-mail": one authorised CT-e e-mailed with its XML, the
// PDF of its DACTE or both to its parties and typed addresses. The server sends the message
// through the branch's SMTP account (EnviaCTePorEmail); the screen also previews the DACTE, makes
// its PDF and saves a copy of the XML for the accountant. Not in the menu: opened only by
// EnviaCTePorEmail.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::fiscal { class TfdCTe; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::cte {

class AcoesDoDacte;

// The key label: eleven groups of four characters joined by ".".
QString chaveComPontos(const QString &chave);
// The five lines of the message for the attachment boxes (the telephone line cut to 25).
QStringList mensagemDoEmailDoCTe(const QString &numero, bool xml, bool pdf, const QString &fone);

struct DestinatariosDoCTe {
    bool remetente = false, destinatario = false, tomador = false, outros = false;
    QString emailRemetente, emailDestinatario, emailTomador, emailOutros;
};
// Sender, recipient, service taker, then the typed addresses, each trimmed, joined by ";".
QString destinatariosDoCTe(const DestinatariosDoCTe &d);

class TForm_EnvioCTeEmail : public QWidget {
    Q_OBJECT
public:
    explicit TForm_EnvioCTeEmail(remote::ConnectionBroker *operacional = nullptr);
    ~TForm_EnvioCTeEmail() override;

    // Loads the CT-e: row, key label, subject and message.
    void carrega(const QString &filialLancamento, const QString &controle);

    void AoClicarAnexo();
    void Enviar();
    void Visualizar();
    void GerarPdf();
    void CopiaDoXml();

    data::ClientDataSet *ClientDataSet_CTeEmail = nullptr;
    QLineEdit *Edit_Conhecimento = nullptr, *Edit_Emissao = nullptr;
    QLabel *Label_Chave = nullptr;
    QLineEdit *Edit_Remetente = nullptr, *Edit_Destinatario = nullptr, *Edit_Tomador = nullptr;
    QCheckBox *CheckBox_Remetente = nullptr, *CheckBox_Destinatario = nullptr, *CheckBox_Tomador = nullptr,
              *CheckBox_Outros = nullptr;
    QLineEdit *Edit_EmailRemetente = nullptr, *Edit_EmailDestinatario = nullptr, *Edit_EmailTomador = nullptr,
              *Edit_EmailOutros = nullptr;
    QLineEdit *Edit_NomeRemetente = nullptr, *Edit_NomeDestinatario = nullptr, *Edit_NomeTomador = nullptr;
    QCheckBox *CheckBox_Xml = nullptr, *CheckBox_Pdf = nullptr;
    QTabWidget *PageControl = nullptr;
    QPlainTextEdit *Memo_XmlCTe = nullptr, *Memo_XmlCancelado = nullptr, *Memo_Mensagem = nullptr;
    QLineEdit *Edit_Assunto = nullptr;
    QAction *Action_Enviar = nullptr, *Action_Dacte = nullptr, *Action_GerarPdf = nullptr, *Action_CopiaXml = nullptr,
            *Action_Ajuda = nullptr, *Action_Fechar = nullptr;

    fiscal::TfdCTe &componente() { return *m_cte; }
    QString destinatarios() const;

private:
    void montaMensagem();
    QString campo(const char *nome) const;

    remote::ConnectionBroker *m_operacional;
    std::unique_ptr<fiscal::TfdCTe> m_cte;
    std::unique_ptr<AcoesDoDacte> m_acoes;
};

// Opens the screen for a CT-e, or reloads the open one. The screen.
TForm_EnvioCTeEmail *EnviaCTePorEmail(const QString &filialLancamento, const QString &controle,
                                      remote::ConnectionBroker *operacional = nullptr);

} // namespace cv::cte
