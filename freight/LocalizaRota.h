#pragma once
// Route location: the freight table, version and route by which a shipment's freight is
// calculated, as one key text that callers cut apart for CalculaFrete:
//   characters 1-20 Tabela, 21-23 Vigencia, 24-28 Rota of the route found;
//   when the search went through a general table, 29-56 hold the payer route that led there
//   (CalculaFrete's ChaveDoDesconto), and when that route has a discount row the same 28
//   characters follow once more.
// An empty key means no route; the reason was already shown through the message sink.

#include <QList>
#include <QString>
#include <optional>

namespace cv::shell { struct TConfig; }

namespace cv::freight {

class LeitorDeTabelaDeFrete;
class NotaEmLancamento;
struct RotaDeFrete;

struct EntradaDaRota {
    QString Tabela;                   // payer's CNPJ, or the general table chosen
    QString FilialOrigem;
    QString FilialDestino;
    QString UfDe;
    QString CidadeDe;
    QString UfAte;
    QString CidadeAte;
    QString Cep;                      // carried, not used
    QString RegiaoDaFilialDestino;
    QString CnpjRemetente;
    QString CifFob;
    QString RegiaoDoCliente;
    bool MostrarTodasAsRotas = false;
    QString TextoOrigem;              // shown in the chooser
    QString TextoDestino;
    QString TabelaEscolhida;          // "SIM" when Tabela is a general table the user chose
};

// The route chooser ("Rotas de Cálculo de Frete"): the index of the route taken with OK, or
// nullopt when the user left it.
class EscolhaDeRota {
public:
    virtual ~EscolhaDeRota() = default;
    virtual std::optional<qsizetype> escolhe(const QList<RotaDeFrete> &rotas, const QString &textoOrigem,
                                             const QString &textoDestino) = 0;
};

struct ContextoDaRota {
    LeitorDeTabelaDeFrete *leitor = nullptr;
    EscolhaDeRota *escolha = nullptr;          // null: several routes end with an empty key
    NotaEmLancamento *nota = nullptr;          // for the product code of one installation
    const shell::TConfig *config = nullptr;    // null: the session record
};

// The version the route location searches: the one the register creates.
inline constexpr const char *kVigenciaDaLocalizacao = "001";

QString LocalizaRota(const EntradaDaRota &entrada, const ContextoDaRota &contexto);

// Over the installed reader, chooser and bill being entered.
QString LocalizaRota(const EntradaDaRota &entrada);
EscolhaDeRota *escolhaDeRota();
void setEscolhaDeRota(EscolhaDeRota *escolha);

} // namespace cv::freight
