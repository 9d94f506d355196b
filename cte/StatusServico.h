#pragma once
// TForm_StatusServico, "Verifica Status do Serviço (SEFAZ)": asks SEFAZ whether the CT-e
// service of the branch's state is up, with the branch row's certificate and environment
// (DataSetProvider_FilialCTe), and shows the answer as it came, formatted. A certificate the
// server keeps is not opened here: the server asks SEFAZ (StatusDoServicoNoServidor).

#include "cte/ConfiguraCte.h"

#include <QWidget>
#include <memory>

class QAction;
class QPlainTextEdit;

namespace cv::data { class ClientDataSet; }
namespace cv::fiscal { class TfdCTe; class TfdCTeDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::cte {

class TForm_StatusServico : public QWidget {
    Q_OBJECT
public:
    explicit TForm_StatusServico(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);
    ~TForm_StatusServico() override;

    std::unique_ptr<fiscal::TfdCTe> zazCTe1;
    std::unique_ptr<fiscal::TfdCTeDataSet> zazCTeDataSet1;
    data::ClientDataSet *ClientDataSet_Filial = nullptr;
    QAction *Action_VerificarAgora = nullptr, *Action_Ajuda = nullptr, *Action_Fechar = nullptr;
    QPlainTextEdit *mStatus = nullptr, *mOutput = nullptr;

    void VerificarAgora();

private:
    remote::ConnectionBroker *m_comercial;
    CertificadoDaEstacao m_certificado;
};

void registraTelaStatusServico();

} // namespace cv::cte
