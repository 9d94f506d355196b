#pragma once
// Delivery deadlines in days from an origin city to a client's region (PRAZODEENTREGA)
// through DataSetProvider_PrazoDeEntrega on the operational server; the client's and the
// region's names are shown beside them and never written.

#include "platform/ui/RegisterScreen.h"

#include <functional>

class QLabel;

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_PrazoDeEntrega : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_PrazoDeEntrega(cv::remote::ConnectionBroker *operacional = nullptr, cv::remote::ConnectionBroker *licenca = nullptr,
                                  QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_PrazoDeEntrega;
    QLabel *Label_Cliente, *Label_Regiao;

    // The region picker (BuscaDeRegiao by default).
    std::function<QString()> buscaDeRegiao;
    void EscolheRegiao();
    bool Imprimir();

protected:
    bool handleKey(int key, Qt::KeyboardModifiers modifiers) override;

private:
    cv::remote::ConnectionBroker *m_operacional;
    cv::remote::ConnectionBroker *m_licenca;
};

} // namespace cv::registers
