#pragma once
// TForm_CaixaAnual, "Relatorio de Fluxo de Caixa Anual": each chart account's money in or out of
// the cash book month by month over one year, with the month totals, read through
// DataSetProvider_Geral of the financial server; the page report TForm_RelatorioFluxoAnual and the
// spreadsheet in the installation's "Planilhas/FluxoDeCaixa". Menu right Form_CaixaAnual.

#include "platform/data/DataPacket.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"

#include <QDateTime>
#include <QWidget>
#include <array>
#include <memory>

class QComboBox;
class QHBoxLayout;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::shell { struct TConfig; }

namespace cv::finance::relatorios {

// The month columns of the yearly statement, January first ("Marco" for March).
extern const std::array<const char *, 12> MesesDoFluxo;
// "Ano" and its list on `barra` of `tela`: the years 2011 to 2110, the first chosen.
QComboBox *anoDoFluxo(QWidget *tela, QHBoxLayout *barra);

// The yearly report: landscape A4, a group per Quebra, a line per account, "SUB-TOTAL" with the
// month totals of the group's last row (kept as the entries or the exits totals by its Tipo) and
// "RESULTADO", entries minus exits. The kept totals start at zero on every rendering.
class TForm_RelatorioFluxoAnual {
public:
    TForm_RelatorioFluxoAnual(data::DataPacket linhas, const shell::TConfig &config, const QString &ano, const QDateTime &agora);
    print::Report &QuickRep() { return m_rep; }
    const print::PageDocument &Prepara() { return m_rep.prepare(); }
    void Mostra() { m_rep.preview(); }

private:
    data::DataPacket m_linhas;
    print::PacketRowSource m_fonte;
    print::Report m_rep;
    // in ten-thousandths: the twelve months and the year
    std::array<qint64, 13> m_entradas{}, m_saidas{}, m_ultima{};
    QString m_tipoDaUltima;
};

class TForm_CaixaAnual : public QWidget {
    Q_OBJECT
public:
    explicit TForm_CaixaAnual(cv::remote::ConnectionBroker *financeiro = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_Anual = nullptr;
    QComboBox *ComboBox_Ano = nullptr;
    QPushButton *Button_Imprimir = nullptr, *Button_Planilha = nullptr, *Button_Ajuda = nullptr, *Button_Fechar = nullptr;

    // The year's statement; false (with its message) when the year has no movement.
    bool Pesquisa();
    std::unique_ptr<TForm_RelatorioFluxoAnual> Relatorio();
    void Imprimir();
    // The file written, or empty.
    QString GerarPlanilha();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    cv::remote::ConnectionBroker *m_financeiro;
    bool m_mascaraLida = false;
};

} // namespace cv::finance::relatorios
