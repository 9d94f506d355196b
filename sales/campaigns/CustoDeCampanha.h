#pragma once
// Relatório de Custo com Campanhas: what the trucks of a campaign cost and how the cost is shared
// among the campaigns that rode on them (only paying campaigns bear freight), for one campaign or
// for the campaigns of a period. On the text-print engine like the campaign report, the single
// campaign also into a text file.

#include "sales/campaigns/RelatorioDeCampanha.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace cv::sales {

struct RelacaoDoCusto {
    QString placa, motorista, relacao;
    QDateTime emissao;
    QString tipoDoVeiculo, proprioParticular;
    std::optional<double> frete;   // none: the list has no freight entries
    int pagantes = 0, caronas = 0, prejuizos = 0;
};

struct CampanhaDoCusto {
    QString codigo, descricao;
    QDateTime emissao;
    QString tipo;
    double valor = 0, custo = 0;
};

struct CabecalhoDoCusto {
    QString razaoSocial, codigoDigitado, endereco, cidade, campanha, descricao;
    QDate emissao;
};

// One campaign: a line per delivery list with its freight, counts and the campaign's share when
// it pays, the own and aggregated vehicles' percentages and the freight total, then the
// campaigns that rode on the last list with their costs and the cost total.
void montaCustoDaCampanha(print::TextJob &job, const CabecalhoDoCusto &cabecalho, bool pagante, const QList<RelacaoDoCusto> &relacoes,
                          const QList<CampanhaDoCusto> &associadas);
// The campaigns of a period with amount charged and cost, and both totals.
void montaCustoDoPeriodo(print::TextJob &job, const CabecalhoDoCusto &cabecalho, const QList<CampanhaDoCusto> &campanhas);

class TForm_RelatorioCustoDeCampanha : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioCustoDeCampanha(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QLineEdit *Edit_CodigoDaCampanha = nullptr;
    QCheckBox *CheckBox_SalvarEmTxt = nullptr;
    QProgressBar *ProgressBar = nullptr;
    QPushButton *Button_Configurar = nullptr;

    // Leaving the code: a code other than empty or "0000000000" prints.
    void CodigoSaiu();
    // Pages that went out (previewed or written); 0 when nothing did.
    int ImprimirCusto();
    void Imprimir() override { ImprimirCusto(); }

private:
    remote::ConnectionBroker *m_operacional;
};

class TForm_RelatorioCustoDeCampanhaNovo : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioCustoDeCampanhaNovo(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QDateEdit *DateTimePicker_Inicio = nullptr, *DateTimePicker_Fim = nullptr;
    QPushButton *Button_Pesquisar = nullptr, *Button_Configurar = nullptr;
    QTableWidget *DBGrid_Campanhas = nullptr;
    QProgressBar *ProgressBar = nullptr;

    void Pesquisar();
    // From the campaign under the cursor to the last; the cursor stays, so a second print without
    // a new search prints the same campaigns again. Pages previewed, 0 for none.
    int ImprimirCusto();
    void Imprimir() override { ImprimirCusto(); }

private:
    remote::ConnectionBroker *m_operacional;
    FilialDoRelatorio m_filial;
    QList<CampanhaDoCusto> m_campanhas;
};

} // namespace cv::sales
