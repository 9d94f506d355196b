#pragma once
// TForm_ChaveDeAcessoNFeAVulsa ("Chave de Acesso da NF-e"): a shipper's NF-e fetched by its
// access key from the received NF-e store (NFeRecebida, generic provider of the operational
// server), its summary shown and its DANFE (cv::fiscal::nfe::VisualizarDanfe) previewed. The
// customer-service screen and the NF-e rows of the bill-of-lading search set RzEdit_Chave and
// show it. Any logged-in user.
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::nfe {

class TForm_ChaveDeAcessoNFeAVulsa : public QWidget {
    Q_OBJECT
public:
    // Null broker: the session's operational server.
    explicit TForm_ChaveDeAcessoNFeAVulsa(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    ui::MaskEdit *RzEdit_Chave;
    QLabel *Label_Resumo;
    QPushButton *BitBtn_Consultar, *BitBtn_Danfe, *BitBtn_Fechar;

    // The key of RzEdit_Chave looked up; false (the reason said) when not found or not a key.
    Q_INVOKABLE bool Consultar();
    // The stored NF-e's DANFE; a failure of the print is said as any other.
    void Danfe();
    const QString &xml() const { return m_xml; }

private:
    remote::ConnectionBroker *m_operacional;
    QString m_xml;
};

void registraTelaDaChaveAVulsa();

}  // namespace cv::nfe
