#pragma once
// What the departure, summary and occurrence report screens add to the proof-of-delivery
// screens' frame: their own empty-period messages, the "Configurar" button that keeps the
// printer chosen, the client look-up panel and the branch address of the page headings.

#include "delivery/reports/ImpressaoDeResumos.h"
#include "delivery/reports/TelaDeComprovantes.h"

class QLineEdit;
class QToolButton;

namespace cv::delivery {

class TelaDeResumo : public TelaDeComprovantes {
    Q_OBJECT
public:
    QPushButton *BitBtn_Configurar = nullptr;
    QToolButton *SpeedButton_Cliente = nullptr;
    QLineEdit *DBEdit_Cnpj = nullptr, *DBEdit_RazaoSocial = nullptr;

    // The client by its CNPJ (the look-up's answer); an empty answer keeps the client chosen.
    void escolheCliente(const QString &cnpj);
    resumos::ClienteDoRelatorio cliente() const { return m_cliente; }

protected:
    TelaDeResumo(const char *nome, const QString &titulo, remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                 QWidget *parent);
    // "Configurar": the printer set-up, whose choice the next prints take.
    void adicionaConfigurar();
    // The client look-up panel (button, CNPJ and name) as a row captioned `rotulo`.
    QWidget *painelDoCliente(const QString &rotulo);
    // Opens `s`; none: `vazio` is shown and false returned.
    bool abre(data::ClientDataSet &ds, remote::ConnectionBroker *broker, const resumos::Selecao &s, const QString &espera,
              const QString &vazio);
    data::DataPacket consulta(remote::ConnectionBroker *broker, const resumos::Selecao &s);
    resumos::EnderecoDaFilial enderecoDe(remote::ConnectionBroker *broker, const QString &filial);
    // The settings with the printer "Configurar" chose.
    print::TextSettings comImpressora(print::TextSettings s) const;

private:
    print::TextSettings m_impressora;
    bool m_configurada = false;
    resumos::ClienteDoRelatorio m_cliente;
};

} // namespace cv::delivery
