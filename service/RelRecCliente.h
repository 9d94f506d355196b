#pragma once
// The complaint report's selection ("Relatório de Reclamação de Cliente") on the report frame:
// branch, type mode, client and period; the detail and summary statements through
// DataSetProvider_Geral on the general data server, every value bound. The server's date read
// at creation is the reference of the open complaints' days. Menu row Form_RelRecCliente.

#include "service/RelatorioDeReclamacoes.h"
#include "shell/MolduraDosRelatorios.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QWidget;

namespace cv::service {

class TForm_RelRecCliente : public cv::shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelRecCliente(cv::remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    QComboBox *ComboBox_Filial, *ComboBox_Tipos, *ComboBox_QualTipo, *ComboBox_ReclamacaoEspecifica, *ComboBox_Cliente;
    QWidget *Panel_QualTipo, *Panel_ReclamacaoEspecifica, *Panel_QualCliente;
    QLabel *Label_Cliente;
    QPushButton *Button_Cliente;
    QDateEdit *DateEdit_Inicial, *DateEdit_Final;
    QDate dataDoServidor;
    QString cnpjDoCliente;

    std::optional<cv::print::PageDocument> MontaRelatorio() override;
    FiltrosDeReclamacoes filtros() const;
    void TiposChange();
    void ClienteChange();
    void ConsultaCliente();

    std::function<QString()> consultaCliente;

private:
    cv::remote::ConnectionBroker *m_licenca;
};

} // namespace cv::service
