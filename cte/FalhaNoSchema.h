#pragma once
// TForm_FalhaNoSchema, "Lote com Falha no Schema XML": the last recorded schema failure of a
// batch (LoteComFalhaNoSchemaCTe) with its XML; "Verificar XML" puts the XML on the clipboard and
// opens TForm_VerificaXML, "Verificação de XML", which opens the public CT-e validator in the
// desktop's browser (the setting CARROVELOX_VALIDADOR_CTE when it is an https address, else the
// default address) and shows
// the result of validating the same XML here against the official schemas of its version.

#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::cte {

class TForm_FalhaNoSchema : public QWidget {
    Q_OBJECT
public:
    explicit TForm_FalhaNoSchema(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    data::ClientDataSet *ClientDataSet_Lote = nullptr;
    QLineEdit *Edit_Filial = nullptr, *Edit_NumeroDoLote = nullptr, *Edit_ErroSefaz = nullptr, *Edit_DataHoraDeEnvio = nullptr;
    QPlainTextEdit *Memo_Xml = nullptr;
    QAction *Action_VerificarXml = nullptr, *Action_Fechar = nullptr;

    // Steps 2 and 3 of the opening: the newest failure of the batch.
    void carrega(const QString &filial, const QString &lote, const QString &sped);
    void VerificarXml();
};

// Brings an open viewer forward (restored) or opens one, then loads the batch. The viewer.
TForm_FalhaNoSchema *abreFalhaNoSchema(const QString &filial, const QString &lote, const QString &sped,
                                       remote::ConnectionBroker *operacional = nullptr);

// The XML checked against the schemas of `pastaDeEsquemas`: "line N: message" for each error,
// empty when valid. A text that is not XML gives its parse error.
QStringList errosDeEsquema(const QString &xml, const QString &pastaDeEsquemas);
// The folder of the official schemas of the batch's layout version (its "versao" attribute):
// the installation's Esquemas/<version>, its files laid by the CT-e component when missing.
QString pastaDeEsquemasDoLote(const QString &xml);

QString enderecoDoValidador();

class TForm_VerificaXML : public QWidget {
    Q_OBJECT
public:
    explicit TForm_VerificaXML(QWidget *parent = nullptr);
    QLabel *Label_Instrucao = nullptr;
    QPlainTextEdit *Memo_Resultado = nullptr;
    QAction *Action_Fechar = nullptr;
    // Validates `xml` here and shows the result.
    void verifica(const QString &xml);
    QString pastaDeEsquemas;   // empty: the version's official folder
protected:
    void keyPressEvent(QKeyEvent *e) override;
};

// Brings an open page forward (restored) without opening the validator again, or opens one:
// the validator's page in the desktop's browser, then the local result.
TForm_VerificaXML *abreVerificaXML(const QString &xml);

void registraTelasDeFalhaNoSchema();

} // namespace cv::cte
