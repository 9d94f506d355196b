#pragma once
// TForm_EnvioXMLNFeContador, "Envio da NF-e (Nota Fiscal Eletrônica) para a Contabilidade": the
// period's authorised and cancelled NF-e XML of the session's branch, zipped and e-mailed by the
// server to the branch's accountant (EmailContador) through the branch's account
// (EnviaXmlNFeContador); the number of files and the zip's size shown first
// (ResumoXmlNFeContador). Menu right Form_EnvioXMLNFeContador.
#include <QWidget>

class QDateEdit;
class QLabel;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::nfe {

class TForm_EnvioXMLNFeContador : public QWidget {
    Q_OBJECT
public:
    explicit TForm_EnvioXMLNFeContador(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);

    QDateEdit *DateEdit_Inicio, *DateEdit_Fim;
    QPushButton *BitBtn_Pesquisar, *BitBtn_Enviar, *BitBtn_Fechar;
    QLabel *Label_Resumo;

    // The count and size of what would go; false when nothing would.
    bool Pesquisar();
    void Enviar();
    int quantidade() const { return m_quantidade; }

private:
    remote::ConnectionBroker *m_logistica;
    int m_quantidade = 0;
};

void registraTelaEnvioXMLNFeContador();

} // namespace cv::nfe
