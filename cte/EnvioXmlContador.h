#pragma once
// TForm_EnvioXMLCTeContador, the CT-e XML for the accountant: the authorised and cancelled CT-e
// of a branch found for a day, a period or a number, filtered by whether they were already sent;
// the marked ones e-mailed (XMLs, optionally the DACTE PDFs, zipped or not) to the branch's
// accountant by the server (EnviaXMLCTeContador, the SMTP account never leaves it), then recorded
// as sent (AtualizaStatusEnvioContador) only once the mail server took the message; or their
// files only written into the installation's "Contador" folder. Opened from its menu row.

#include "cte/TelaDosXml.h"

#include <QDate>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;

namespace cv::data { struct DataPacket; }

namespace cv::cte {

// The message's body: the first line names the files, the branch and the period; the lists of
// cancelled and voided CT-e follow under their titles when they have lines.
QStringList corpoDoEmailAoContador(const QString &cnpj, const QString &razaoSocial, const QDate &inicio, const QDate &fim,
                                   bool comPdf, const QStringList &cancelados, const QStringList &inutilizados);
// "CT-e -> 00000099 - de 10/05/2012 - REMETENTE".
QString linhaDoCancelado(const QString &numero, const QDate &emissao, const QString &remetente);

// What the XML screens hand the server: the files (Arquivo, Conteudo), or false with the name of
// the file that could not be read; the sent list (FilialLancamento, Controle).
bool pacoteDeArquivosDoCTe(const QStringList &arquivos, data::DataPacket &pacote, QString *erro);
data::DataPacket pacoteDeEnviadosDoCTe(const QList<QPair<QString, QString>> &enviados);

class TForm_EnvioXMLCTeContador : public TelaDeEnvioDosXml {
    Q_OBJECT
public:
    enum TipoDePesquisa { CadastradosHoje = 0, PorPeriodo = 1, PorConhecimento = 2 };

    explicit TForm_EnvioXMLCTeContador(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    ~TForm_EnvioXMLCTeContador() override;

    void Pesquisar() override;
    void trocaFilial();
    void Enviar();
    void ApenasGerarXml();

    // The accountant's address of the chosen branch.
    QString emailDoContador() const { return m_emailContador; }
    // The chosen branch's code.
    QString filialEscolhida() const;

    data::ClientDataSet *ClientDataSet_Inutilizados = nullptr;
    data::DataSetModel *modeloDaGrade = nullptr;
    QAction *Action_Enviar = nullptr, *Action_ApenasGerar = nullptr;
    QLineEdit *Edit_CTe = nullptr;
    QLabel *StatusBar = nullptr;

private:
    // Writes the marked rows' files; false when there was no row. `anexos` and `enviados`
    // (FilialLancamento, Controle pairs) follow the rows; `pastaDoPdf` receives the PDFs.
    bool geraArquivos(const QString &pastaDoPdf, QStringList &anexos, QList<QPair<QString, QString>> &enviados,
                      QStringList &cancelados);
    void linhaMudou();

    QString m_emailContador;
};

void registraTelaEnvioXmlContador();

} // namespace cv::cte
