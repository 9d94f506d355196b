#pragma once
// The delivery-efficiency figures with no widget: the five states of a bill, the counters with
// their percentages and accumulated efficiency, the days table and its eleven day columns, and
// the day buckets of the simplified report. The altered-emission twin is the same code with
// `Variante::EmissaoAlterada`: the days come from the altered count and the schedule is ignored.

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace cv::data { struct DataPacket; }

namespace cv::delivery::eficiencia {

enum class Variante { Emissao, EmissaoAlterada };

enum class Estado { NoPrazo, AtrasoComOcorrencia, ForaDoPrazo, NaoEntregueNoPrazo, NaoEntregueForaDoPrazo };
inline constexpr int kEstados = 5;

// One row of the summary selection, as the classification and the days table read it.
struct Linha {
    QString filialOrigem, filialDestino, regiaoCliente, codigoDaRegiao;
    QString dias;            // the days value as text; empty when the bill holds none
    QDateTime agendamento, previsao, entrega;
    QString ocorrencia;      // the client-attributable occurrence; empty when none
};

// The rows of a summary selection of the variant, in their order.
QList<Linha> linhasDoResumo(const data::DataPacket &p, Variante v);

// The date a bill is judged against: the schedule when set and not the zero date (not in the
// altered variant), else the deadline, an empty deadline being the zero date.
QDateTime dataDeReferencia(const Linha &l, Variante v);
Estado classifica(const Linha &l, const QDateTime &hoje, Variante v);

struct Contadores {
    std::array<int, kEstados> n{};

    void conta(Estado e) { ++n[static_cast<int>(e)]; }
    int quantos(Estado e) const { return n[static_cast<int>(e)]; }
    int total() const;
    double percentual(Estado e) const;              // 0 when nothing was counted
    std::optional<double> acumulada(Estado e) const; // on the on-time, late(BO) and still-within lines only
    double acumuladaFinal() const;
};

// A row of the days table: one group of equal branches, region and days value that had at
// least one delivered bill.
struct LinhaDeDias {
    QString filialOrigem, filialDestino, regiaoCliente, codigoDaRegiao;
    int quantidade = 0;
    QString dias;            // "0" when the group's value was empty
};

struct Resumo {
    Contadores contadores;
    QList<LinhaDeDias> dias;
};

// Groups consecutive rows by the five keys (text compared), classifies each row against the
// server's date and fills the days table with the groups that had a delivery.
Resumo resume(const QList<Linha> &linhas, const QDateTime &hoje, Variante v);

inline constexpr int kColunasDeDias = 11;

// A printed row of the summary: one per group of equal branches and region; the columns 0 to
// 9 and "10 Dias" for anything above, a column without value empty (printed blank).
struct LinhaDeColunas {
    QString filialOrigem, filialDestino, regiaoCliente, codigoDaRegiao;
    QString nomeDaRegiao;    // filled by whoever reads the region register
    std::array<std::optional<int>, kColunasDeDias> colunas{};
};
QList<LinhaDeColunas> colunasDeDias(const QList<LinhaDeDias> &tabela);

// Percentages and counts as the summaries print them, Brazilian separators whatever the locale.
QString textoDoPercentual(double v);
QString textoDaQuantidade(int n);

// The simplified report's buckets of one selection: days 0 to 6, more than six, not delivered.
struct Baldes {
    static constexpr int kMaisQueSeis = 7, kNaoEntregue = 8, kBaldes = 9;
    std::array<int, kBaldes> n{};
    int linhas = 0;
    int entregues = 0;

    // `dias` empty counts as 0; a negative value counts as delivered in no bucket.
    void conta(const QDateTime &entrega, std::optional<int> dias);
    double percentual(int balde) const;              // over the rows counted; 0 when none
    double acumulado(int balde) const;               // running sum of the percentages
};

} // namespace cv::delivery::eficiencia
