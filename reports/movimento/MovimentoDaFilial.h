#pragma once
// What one origin branch, or every branch, dispatched per client in a period ("Relatório de
// Movimento da Filial"): one line per payer, sender or consignee with its bills, volumes, cubic
// metres, weight, invoice value and freight and each one's share of the branch, the branch's
// subtotal with the period's invoice count and, for every branch, the grand total; on 240 columns
// at 17 cpi.

#include "platform/data/DataPacket.h"
#include "platform/print/TextJob.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QListWidget;
class QProgressBar;
class QRadioButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::reports {

class FonteDoRelatorio;

struct SomasDaFilial {
    double despacho = 0, volumes = 0, peso = 0, valor = 0, frete = 0, metragem = 0;
};

// A client's line with its shares of its branch (percent; 100 where the division fails).
struct LinhaDaFilial {
    QString filial, cnpj, cidade, uf, razaoSocial;
    SomasDaFilial somas;
    double pDespacho = 0, pVolumes = 0, pPeso = 0, pValor = 0, pFrete = 0;
};

// The branches' totals by origin branch, as the totals statement gives them.
QMap<QString, SomasDaFilial> totaisDaFilial(const data::DataPacket &totais);
// The client rows with their shares, each branch's rows in `ordem` ("CLIENTE", "FRETE", ...).
QList<LinhaDaFilial> linhasDaFilial(const data::DataPacket &linhas, const QMap<QString, SomasDaFilial> &totais, const QString &ordem);

struct CabecalhoDaFilialMovimento {
    QString filial;        // the branch item as the list shows it ("01 SPO", "TODAS FILIAIS")
    QString razaoSocial;   // the company's
    QString agrupamento;   // the grouping's text
    QDate inicio, fim;
    QString dataHora;      // the server's, read once
};

print::TextSettings folhaDoMovimentoDaFilial();
// Lays the pages; `gerais` (every branch's sums) prints the grand total, for all branches only.
void imprimeMovimentoDaFilial(print::TextJob &job, const QList<LinhaDaFilial> &linhas, const QMap<QString, SomasDaFilial> &totais,
                              double nfs, const std::optional<SomasDaFilial> &gerais, const CabecalhoDaFilialMovimento &cab,
                              const std::function<void()> &passo = {});

class TForm_RelatorioMovimentoDeClientes : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioMovimentoDeClientes(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    ~TForm_RelatorioMovimentoDeClientes() override;

    QComboBox *ComboBox_Filial, *ComboBox_Ordem, *ComboBox_Agrupar;
    QDateEdit *DateEdit_Inicial, *DateEdit_Final;
    QRadioButton *RadioButton_Emissao, *RadioButton_Cadastro;
    QListWidget *CheckListBox_Serie;
    QProgressBar *ProgressBar;

    void Imprimir() override;
    FonteDoRelatorio &fonte() { return *m_fonte; }

private:
    remote::ConnectionBroker *m_broker;
    std::unique_ptr<FonteDoRelatorio> m_fonte;
    int m_preparacoesDosTotais = -1;
    QMap<QString, SomasDaFilial> m_totais;
    double m_nfs = 0;
    std::optional<SomasDaFilial> m_gerais;
};

} // namespace cv::reports
