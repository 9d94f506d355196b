#pragma once
// The entries of each holder's RPA receipt, as a plain class over value rows: the generation
// screen runs it on what it selected, and the server's GerarRPA on what it selects again, so the
// two agree to the cent. Codes, sides and histories are the receipt's: "031" service credit,
// then the debits "033" INSS, "032" IRRF, "034" SEST/SENAT and "035" ISS, numbered "001"...

#include "contracts/Deducoes.h"
#include "platform/data/DataPacket.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace cv::contracts::rpa {

inline constexpr auto CodigoServico = "031";
inline constexpr auto CodigoIrrf = "032";
inline constexpr auto CodigoInss = "033";
inline constexpr auto CodigoSestSenat = "034";
inline constexpr auto CodigoIss = "035";
inline constexpr auto NaoInformado = "NAO INFORMADO";

// One carrier-header row.
struct CabecalhoRPA {
    QString titular, nomeTitular;
    double valorBruto = 0;
    double baseCalculoINSS = 0, aliquotaINSS = 0, baseCalculoIRRF = 0, aliquotaIRRF = 0, aliquotaISS = 0;
    double baseCalculoSestSenat = 0, aliquotaSestSenat = 0;
    int dependentes = 0;
    double valorAposentadoria = 0;
    QDate dataNascimento;
    QString inssRecolhe, irrfRecolhe, issRecolhe, sestSenatRecolhe;
};

// One movement row: a delivery list, or a current-account movement (with or without its list).
struct MovimentoRPA {
    QString titular, filial, serie, relacaoDeEntrega, filialLancamento, lancamento;
    double debito = 0, credito = 0;
    QDateTime emissao;
};

struct LancamentoRPA {
    QString titular, sequencia, codigo;
    double debito = 0, credito = 0;
    QString historico;
};

// The holder's trimmed key, as the check list and the filters compare it.
QString titularDoCabecalho(const CabecalhoRPA &c);
// A header the receipts never go to: no holder, or one the registers do not know.
bool titularNaoInformado(const CabecalhoRPA &c);

class GeraLancamentos {
public:
    GeraLancamentos(ParametrosInss inss, ParametrosIrrf irrf, QDate corte, QDate hoje);

    // Writes the bases and rates into the header and returns its entries.
    std::vector<LancamentoRPA> doTitular(CabecalhoRPA &c, const MesDoTitular &mes) const;
    // The check-list item: holder, " - ", name.
    static QString itemDaLista(const CabecalhoRPA &c);
    // The first and the day after the last of the cut-off's month: the month totals' bounds.
    QDate inicioDoMes() const;
    QDate fimDoMes() const;

private:
    ParametrosInss m_inss;
    ParametrosIrrf m_irrf;
    QDate m_corte, m_hoje;
};

// The rows as they travel in the three data packets (field names case-insensitive).
std::vector<CabecalhoRPA> cabecalhosDoPacote(const data::DataPacket &p);
std::vector<MovimentoRPA> movimentosDoPacote(const data::DataPacket &p);
std::vector<LancamentoRPA> lancamentosDoPacote(const data::DataPacket &p);
// The parameter tables' first rows and the brackets, from their statements' packets.
ParametrosInss inssDoPacote(const data::DataPacket &p);
ParametrosIrrf irrfDosPacotes(const data::DataPacket &irrf, const data::DataPacket &faixas);
MesDoTitular mesDoPacote(const data::DataPacket &p);

// Whether two holders' entries are the same, to the cent.
bool mesmosLancamentos(const std::vector<LancamentoRPA> &a, const std::vector<LancamentoRPA> &b);

} // namespace cv::contracts::rpa
