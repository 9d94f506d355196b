/*
 * Declares one screen that does the whole job and a second that changes only its filter. The base
 * owns the period, client field, data set and printing; the derived class overrides porPortador
 * and supplies a bearer list through m_portador. Those two must go together: porPortador picks the
 * query and layout, m_portador fills the criterion.
 */
#pragma once
// The received duplicatas screens through DataSetProvider_Geral of the finance server, the server's
// date from the general data server: by invoice for all clients or one, and by bearer. Menu rights
// Form_RelatorioDuplicatasRecebidas and Form_RelatorioDuplicatasRecebidasPorPortador.

#include "billing/relatorios/DuplicatasRecebidas.h"
#include "shell/MolduraDosRelatorios.h"

class QCheckBox;
class QComboBox;
class QDateEdit;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billing::relatorios {

class CampoDoCliente;

class TForm_RelatorioDuplicatasRecebidas : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioDuplicatasRecebidas(remote::ConnectionBroker *faturamento = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                                QWidget *parent = nullptr);
    QDateEdit *DateTimePicker_Inicio, *DateTimePicker_Fim;
    QCheckBox *CheckBox_Tudo;
    CampoDoCliente *Cliente;
    data::ClientDataSet *ClientDataSet_CRDCC;
    void Imprimir() override;

protected:
    // For derived screens, which pass their own object name and caption; the public constructor
    // delegates to it.
    TForm_RelatorioDuplicatasRecebidas(const QString &nome, const QString &legenda, remote::ConnectionBroker *faturamento,
                                       remote::ConnectionBroker *licenca, QWidget *parent);
    // Chooses query and layout in Imprimir and keeps the client row hidden when true.
    virtual bool porPortador() const { return false; }
    CriteriosDasRecebidas criterios_() const;
    void showEvent(QShowEvent *e) override;
    void mostraCliente(bool mostra);
    remote::ConnectionBroker *m_faturamento, *m_licenca;
    // Null on the invoice screen, where criterios_ then leaves the bearer out.
    QComboBox *m_portador = nullptr;
};

class TForm_RelatorioDuplicatasRecebidasPorPortador : public TForm_RelatorioDuplicatasRecebidas {
    Q_OBJECT
public:
    explicit TForm_RelatorioDuplicatasRecebidasPorPortador(remote::ConnectionBroker *faturamento = nullptr,
                                                           remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    // The same widget that the base reads through m_portador.
    QComboBox *ComboBox_Portador;

protected:
    bool porPortador() const override { return true; }
};

} // namespace cv::billing::relatorios
