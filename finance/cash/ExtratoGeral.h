#pragma once
// TForm_ExtratoGeral, "Fluxo de Caixa (Sintético)": the period's receipts (credits of movements
// tied to an invoice) and payments (debits of movements tied to a payable) summed per chart
// account, of every branch, read through DataSetProvider_Geral of the general data server; it
// prints on TForm_FluxoDeCaixaSintetico or goes to a spreadsheet. Menu right Form_ExtratoGeral.

#include "platform/data/DataPacket.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"

#include <QDate>
#include <QWidget>
#include <memory>

class QComboBox;
class QDateEdit;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }
namespace cv::shell { struct TConfig; }

namespace cv::finance::caixa {

// The cash flow's page report: the rows by account, then "Receita", "Despesa" and "Total sem
// conta definida" by the account's kind.
class TForm_FluxoDeCaixaSintetico {
public:
    TForm_FluxoDeCaixaSintetico(data::DataPacket linhas, const shell::TConfig &config, const QDate &inicio, const QDate &fim,
                                const QDateTime &agora);
    print::Report &QuickRep() { return m_rep; }
    const print::PageDocument &Prepara() { return m_rep.prepare(); }
    void Mostra() { m_rep.preview(); }

private:
    data::DataPacket m_linhas;
    print::PacketRowSource m_fonte;
    print::Report m_rep;
    qint64 m_receita = 0, m_despesa = 0, m_semConta = 0;
};

class TForm_ExtratoGeral : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ExtratoGeral(cv::remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    QDateEdit *DateEdit_Inicio = nullptr, *DateEdit_Fim = nullptr;
    QComboBox *ComboBox_Filial = nullptr;   // never filled, as the screen always had it
    QPushButton *Button_Imprimir = nullptr, *Button_Planilha = nullptr, *Button_Ajuda = nullptr, *Button_Fechar = nullptr;

    bool Pesquisa();
    const data::DataPacket &Fluxo() const { return m_fluxo; }
    std::unique_ptr<TForm_FluxoDeCaixaSintetico> Relatorio();
    void Imprimir();
    QString GerarPlanilha();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    cv::remote::ConnectionBroker *m_licenca;
    data::DataPacket m_fluxo;
};

} // namespace cv::finance::caixa
