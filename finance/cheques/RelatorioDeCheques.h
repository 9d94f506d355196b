#pragma once
// TForm_RelatorioDeCheques, "Relatório de Cheques" (menu Form_RelatorioDeCheques): the cheques by
// bank account with their history lines and totals, on the band engine (Letter, portrait). The
// rows are the server's ConsultaCheques packet; the account and branch lists come from
// DataSetProvider_Geral. The menu right opens it and is ConsultaCheques' right.

#include "platform/data/DataPacket.h"

#include <QDate>
#include <QVariantList>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::print { class Report; class PacketRowSource; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::finance::cheques {

// The page header's filter lines.
struct CabecalhoDoRelatorio {
    QString chequeInicial, chequeFinal, filial;
    QString lancamento, compensacao, bomPara;   // "start a end", empty when not ticked
};

// The report over the packet (which must outlive it). Both totals start at zero on every
// rendering; cancelled and unlinked cheques are listed but left out of them.
class RelatorioDeCheques {
public:
    RelatorioDeCheques(const data::DataPacket &dados, const CabecalhoDoRelatorio &cabecalho, const QDateTime &agora);
    ~RelatorioDeCheques();
    print::Report &report() { return *m_report; }

private:
    std::unique_ptr<print::PacketRowSource> m_linhas;
    std::unique_ptr<print::Report> m_report;
    double m_totalGeral = 0, m_totalDaConta = 0;
};

class TForm_RelatorioDeCheques : public QWidget {
    Q_OBJECT
public:
    explicit TForm_RelatorioDeCheques(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);
    ~TForm_RelatorioDeCheques() override;

    // ConsultaCheques' fifteen arguments in order, as the screen stands.
    QVariantList argumentos() const;
    CabecalhoDoRelatorio cabecalho() const;
    void Imprimir();
    void aplicaMarcas();   // the tick boxes' rules

    data::ClientDataSet *ClientDataSet_Contas;
    QComboBox *ComboBox_Filial, *ComboBox_Situacao;
    QCheckBox *CheckBox_FiltrarConta, *CheckBox_DataLancamento, *CheckBox_DataCompensacao, *CheckBox_BomPara, *CheckBox_NaoCompensados,
        *CheckBox_NaoCadastrados;
    QPushButton *Button_ContaAnterior, *Button_ContaProxima, *Button_Imprimir;
    QLineEdit *Edit_Banco, *Edit_Agencia, *Edit_ContaCorrente, *Edit_ChequeInicial, *Edit_ChequeFinal;
    QDateEdit *DateEdit_LancamentoInicio, *DateEdit_LancamentoFim, *DateEdit_CompensacaoInicio, *DateEdit_CompensacaoFim, *DateEdit_BomParaInicio,
        *DateEdit_BomParaFim;

    // Shows the laid-out report (the preview by default; tests read the pages).
    std::function<void(RelatorioDeCheques &)> mostra;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void mostraConta();
    remote::ConnectionBroker *m_faturamento;
    bool m_mostrada = false;
};

} // namespace cv::finance::cheques
