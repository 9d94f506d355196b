#pragma once
// The shipper's freight file against the carrier's bills, without widgets: the line reader, the
// divergence list (ClientDataSet_CTRCaFaturar, in memory) with its accumulation, removal and
// totals, the group's CNPJ roots from the installation folder, and the 80-column report.

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;
namespace cv::data { class ClientDataSet; }
namespace cv::print { class TextJob; }

namespace cv::billing::divergencia {

// One line of the file: the bill number padded to eight, the shipper's amount.
struct LinhaDoArquivo {
    QString conhecimento;
    double valor = 0;
};
enum class Leitura { Lida, Ignorada, ValorInvalido };
// Columns 1 to 15: the number, its first six characters all digits (else the line is skipped);
// 16 to 30: the amount in Brazilian notation, points dropped, at most two decimals kept.
Leitura leLinha(const QString &linha, LinhaDoArquivo &saida);

// The installation's data: the four CNPJ roots ("99.999.999") of the group the bills are looked
// up for and the three that "Totalizar Fatura" keeps (shell::chave::RaizesDoCnpjDoGrupo and
// RaizesDaFaturaDoGrupo; roots separated by ";"). The shipper's files are looked for in the
// installation's "Divergencias" folder.
struct RaizesDoGrupo {
    QStringList consulta, fatura;
};
QString pastaDasDivergencias();
RaizesDoGrupo raizesDoGrupo();

// A bill the look-up found for a number: one per branch that holds it.
struct ConhecimentoDoGrupo {
    QString empresa, filialLancamento, controle, conhecimento, cnpj, serieDaFatura, fatura;
    double freteTotal = 0;
};

struct Totais {
    double freteTotal = 0, freteSur = 0, diferenca = 0;
};

class ListaDeDivergencias {
public:
    ListaDeDivergencias();
    ~ListaDeDivergencias();
    ListaDeDivergencias(const ListaDeDivergencias &) = delete;
    ListaDeDivergencias &operator=(const ListaDeDivergencias &) = delete;

    data::ClientDataSet *ClientDataSet_CTRCaFaturar = nullptr;

    void esvazia();
    // A line of the file with the bills found for its number.
    void acumula(const LinhaDoArquivo &linha, const QList<ConhecimentoDoGrupo> &achados);
    Totais totais() const;
    void removeAtual();
    // "Totalizar Fatura": removes the rows of other roots, then the invoiced or cancelled ones,
    // telling `avisa` each; the invoice total is kept until the list changes.
    Totais totaliza(const QStringList &raizesDaFatura, const std::function<void(const QString &)> &avisa);
    bool totalizada() const { return m_totalizada; }
    double totalDaFatura() const { return m_totalDaFatura; }
    // The company every listed bill belongs to; empty when they differ or none is listed.
    QString empresaUnica() const;

private:
    void soma(double valor);
    QHash<QString, QString> m_empresas;   // FilialLancamento + Controle -> Empresa
    QObject *m_dono;
    bool m_totalizada = false;
    double m_totalDaFatura = 0;
};

// The report rows, in list order.
struct LinhaDoRelatorio {
    QString chave;          // FilialLancamento + Controle
    QString conhecimento, fatura;
    double freteTotal = 0, freteSur = 0, diferenca = 0;
    int vezes = 0;
    QStringList notas;
};
// Lays the report on an open 66 x 80 job; answers the report totals (every listed bill counts,
// printed or not).
Totais imprimeRelatorio(print::TextJob &job, const QDate &data, const QList<LinhaDoRelatorio> &linhas);

} // namespace cv::billing::divergencia
