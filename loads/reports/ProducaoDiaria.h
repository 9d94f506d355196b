#pragma once
// The daily production by delivery list: the rows of its statements, the accumulator of one
// level of sub-total, the print run over the rows (a plain class: it lays grid lines, no
// widget, no page), and the landscape page drawn from those lines on TImpressao.
//
// Choices of ours where the original names no column: the orders "CUSTO FRETE", "LUCRO" and
// "PERCENTUAL DE LUCRO" sort by the cost, profit and profit percentage computed for each row
// before printing; the break "REGIAO" breaks by the routing group's name; an average whose
// divisor is zero prints 0. The period's last day is whole (the original stopped 59 ms after
// 23:59:59 and lost the lists of that second's remaining milliseconds).

#include "platform/print/PageModel.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace cv::data { struct DataPacket; }

namespace cv::loads::reports {

// One row of the main statement: a list (analytic: a list and routing group).
struct LinhaDaProducao {
    QString motorista, nomeMotorista, filial, serie, relacaoDeEntrega, situacao, placa;
    QString chaveDoGrupo, filialGrupo, nomeDoGrupo;
    QDateTime emissao;
    double capacidadeEmKg = 0, valorPorEntrega = 0, valorPorColeta = 0, valorPorKilo = 0, valorPorKm = 0, valorMinimoPeso = 0,
           diaria = 0;
    int notas = 0, entregas = 0, coletas = 0, numGrupos = 0;
    double adPercurso = 0, peso = 0, valorDaNota = 0, frete = 0, pesoTotal = 0, freteTotal = 0, adPercursoEntregue = 0;
    double debitos = 0, creditos = 0, distanciaPercorrida = 0;
};

// A written-off list's payable part, by the same key.
struct LinhaBaixada {
    QString filial, serie, relacaoDeEntrega, chaveDoGrupo, filialGrupo;
    int notas = 0, entregas = 0, coletas = 0;
    double adPercurso = 0, peso = 0, valorDaNota = 0, frete = 0, distanciaPercorrida = 0;
};

// A written-off list's totals.
struct TotaisDaBaixada {
    QString filial, serie, relacaoDeEntrega;
    int numGrupos = 0;
    double freteTotal = 0, pesoTotal = 0, adPercursoEntregue = 0, valorDaNota = 0;
};

QList<LinhaDaProducao> linhasDaProducao(const data::DataPacket &p);
QList<LinhaBaixada> linhasBaixadas(const data::DataPacket &p);
QList<TotaisDaBaixada> totaisDasBaixadas(const data::DataPacket &p);

struct EscolhaDaProducao {
    QString filial;                          // the branch entry as the list shows it
    QDate inicio, fim;
    double imposto = 0, seguro = 0, adm = 0;  // percentages
    bool analitico = true;
    bool aliquotas = true;                   // "Imprimir alíquotas utilizadas"
    QString quebra = QStringLiteral("NENHUM");   // "MOTORISTA", "EMISSAO", "REGIAO", "NENHUM"
    QStringList ordem{QStringLiteral("RELACAO DE ENTREGA")};
};

// The index field list the old screen built from the break and the chosen orders
// ("NOMEMOTORISTA;MOTORISTA;NOMEDOGRUPO;FILIAL;RELACAODEENTREGA;SERIE;...").
QString camposDaOrdem(const QString &quebra, const QStringList &ordem);

// One level of sub-total.
class TValoresGrupo {
public:
    TValoresGrupo() { Limpa(); }
    void Limpa();
    void Acumula(const QString &chave, int quantidade, double peso, double valorDaNota, double frete, double freteMotorista,
                 double impostos, double seguro, double adm, double lucro);

    int Quantidade = 0;
    double Peso = 0, ValorDaNota = 0, Frete = 0, FreteMotorista = 0, Impostos = 0, Seguro = 0, Adm = 0, Lucro = 0;
    int Linhas = 1;
    QString Chave;
};

// A text at a grid position (1-based line and column) of a page.
struct TextoNaGrade {
    int linha = 0, coluna = 0;
    QString texto;
};
struct PaginaDaGrade {
    QList<TextoNaGrade> textos;
    // The page as text lines, each item laid at its column; as on the page, a later item's
    // blanks do not hide what an earlier one printed there.
    QStringList grade() const;
};

// The print run over the rows: sorts them by the choice (a stable sort, the statement's order
// underneath), then lays the header, lines, totals and averages. `dataHora` is the server's
// date and time as the head prints it.
QList<PaginaDaGrade> corridaDaProducao(const EscolhaDaProducao &e, const QString &dataHora, QList<LinhaDaProducao> linhas,
                                       const QList<LinhaBaixada> &baixadas, const QList<TotaisDaBaixada> &totais);

// The pages on TImpressao: landscape, font 8, the column step the width of "W", 4 mm a line.
print::PageDocument paginasDaProducao(const QList<PaginaDaGrade> &paginas);

// The same pages as plain text, a form feed between pages.
QStringList textoDaProducao(const QList<PaginaDaGrade> &paginas);

} // namespace cv::loads::reports
