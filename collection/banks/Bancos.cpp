#include "collection/banks/Bancos.h"

#include "collection/banks/CampoDeBanco.h"
#include "collection/banks/RegrasDosBancos.h"
#include "collection/engine/DriverDeBanco.h"
#include "collection/engine/Rotinas.h"
#include "collection/engine/Titulo.h"
#include "shell/Formatacao.h"

namespace cv::collection {

namespace {

QString mensagemDoBanco(const char *modelo, const RegraDeBanco &r)
{
    return QString::fromUtf8(modelo).arg(QLatin1String(r.codigo), QString::fromUtf8(r.nome));
}

// A rule's conversion failure, told with the bank, the property and the value.
template <class F>
auto comNomes(const RegraDeBanco &r, F &&f)
{
    try {
        return f();
    } catch (const CampoInvalido &c) {
        throw ErroDeCobranca(QString::fromUtf8("Banco %1 - %2: %3 \"%4\" não é um número válido")
                                 .arg(QLatin1String(r.codigo), QString::fromUtf8(r.nome), c.propriedade, c.valor));
    } catch (const shell::ErroDeConversao &e) {
        throw ErroDeCobranca(QString::fromUtf8("Banco %1 - %2: %3")
                                 .arg(QLatin1String(r.codigo), QString::fromUtf8(r.nome), QString::fromUtf8(e.what())));
    }
}

class DriverDaTabela : public DriverDeBanco {
public:
    explicit DriverDaTabela(const RegraDeBanco &r)
    {
        const RegraDeBanco *regra = &r;
        publicar<GetNomeBanco>([regra] { return QString::fromUtf8(regra->nome); });
        publicar<CalcularDigitoNossoNumero>([regra](const TbolTitulo &t) {
            QString resultado = QStringLiteral("0");
            resultado = comNomes(*regra, [&] { return regra->digito(t); });
            return resultado;
        });
        publicar<GetCampoLivreCodigoBarra>(
            [regra](const TbolTitulo &t) { return comNomes(*regra, [&] { return regra->campoLivre(t); }); });
        publicar<FormatarBoleto>([regra](const TbolTitulo &t, QString &agencia, QString &nosso, QString &carteira,
                                         QString &especie) {
            comNomes(*regra, [&] { regra->textos(t, agencia, nosso, carteira); });
            especie = especieImpressa(regra->especies, t.EspecieDocumento);
        });
        if (!regra->cnab) {
            publicar<GerarRemessa>([regra](TbolCobranca &, QStringList &) -> bool {
                throw ErroDeCobranca(
                    mensagemDoBanco("Geração de arquivo remessa não está disponível para o banco %1 - %2", *regra));
            });
            // Bank 347's reader names the remittance, as its users have always read it.
            const char *retorno = QLatin1String(regra->codigo) == QLatin1String("347")
                                      ? "Processamento de arquivo remessa não está disponível para o banco %1 - %2"
                                      : "Processamento de arquivo retorno não está disponível para o banco %1 - %2";
            publicar<LerRetorno>([regra, retorno](TbolCobranca &, const QStringList &) -> bool {
                throw ErroDeCobranca(mensagemDoBanco(retorno, *regra));
            });
        }
        if (QLatin1String(regra->codigo) == QLatin1String("041"))
            publicarOutra(QStringLiteral("CalcularDigitoNossoNumero2"), std::function<QString(const TbolTitulo &)>([regra](const TbolTitulo &t) {
                              return comNomes(*regra, [&] {
                                  QString n = Formatar(t.NossoNumero, 10, false, u'0');
                                  return Mod11Ajustado(n, 9, false);
                              });
                          }));
    }
};

}  // namespace

void registraBancos()
{
    for (const RegraDeBanco &r : regrasDosBancos()) {
        const RegraDeBanco *regra = &r;
        registraDriver(QStringLiteral("TbolBanco") + QLatin1String(r.codigo),
                       [regra] { return std::make_unique<DriverDaTabela>(*regra); });
    }
}

}  // namespace cv::collection
