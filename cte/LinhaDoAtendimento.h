#pragma once
// What the paper correction letter and the other CT-e functions read of the bill shown on the
// customer-service screen. That screen implements it over its list and installs itself while
// it exists; the tests and the demo bring a fixed row.

#include <QDate>
#include <QString>

#include <optional>

namespace cv::cte {

struct DadosDoAtendimento {
    QString FilialLancamento, Controle, Conhecimento;
    QDate DataDeEmissao;
    QString DACTE, VersaoManualCTe, CodigoDoErroCte, SituacaoDaImpressaoDoCtrc;
    QString XML_CTe, XML_CTeCancelada;
    QString CnpjResponsavelPeloFrete;
    // The service taker.
    QString RazaoSocialTom, TipoDeEnderecoTom, EnderecoTom, NumeroTom, BairroTom, CidadeTom, UfTom, InscricaoTom,
        NomeContatoTom, TelefoneTom;
};

class LinhaDoAtendimento {
public:
    virtual ~LinhaDoAtendimento() = default;
    // The current row, read afresh at each call; nullopt when the list has none.
    virtual std::optional<DadosDoAtendimento> linhaAtual() const = 0;
};

// A row that does not move: the tests' and the demo's.
class LinhaFixaDoAtendimento final : public LinhaDoAtendimento {
public:
    LinhaFixaDoAtendimento() = default;
    explicit LinhaFixaDoAtendimento(DadosDoAtendimento d) : dados(std::move(d)) {}
    std::optional<DadosDoAtendimento> linhaAtual() const override { return dados; }
    std::optional<DadosDoAtendimento> dados;
};

// The customer-service screen's row while that screen exists, else null.
inline LinhaDoAtendimento *&linhaDoAtendimentoInstalada()
{
    static LinhaDoAtendimento *linha = nullptr;
    return linha;
}
inline LinhaDoAtendimento *linhaDoAtendimento() { return linhaDoAtendimentoInstalada(); }
inline void setLinhaDoAtendimento(LinhaDoAtendimento *linha) { linhaDoAtendimentoInstalada() = linha; }

} // namespace cv::cte
