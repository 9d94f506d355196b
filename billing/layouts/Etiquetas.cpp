#include "billing/layouts/Etiquetas.h"

namespace cv::billing {

using namespace print::layout;

namespace {

LayoutPage paginaDaEtiqueta() { return {.lines = 6, .columns = 50, .pitch = print::Pitch::S17cpp}; }

Text juntos(std::initializer_list<const char *> campos)
{
    QList<Text> partes;
    for (const char *c : campos)
        partes << fld(QLatin1String(c));
    return join(QStringLiteral(" "), partes);
}

} // namespace

const TextLayout &EtiquetaDeFatura()
{
    static const TextLayout l{paginaDaEtiqueta(),
                              {cell(2, 2, fld(QStringLiteral("RazaoSocial"))),
                               cell(3, 2, juntos({"CobTipoDeEndereco", "CobEndereco", "CobNumero", "CobBairro"})),
                               cell(4, 2, juntos({"CobCidade", "CobUf"})), cell(5, 2, fld(QStringLiteral("CobCep")))}};
    return l;
}

const TextLayout &EtiquetaDaEmpresa()
{
    static const TextLayout l{paginaDaEtiqueta(),
                              {cell(2, 2, fld(QStringLiteral("RazaoSocial"))), cell(3, 2, juntos({"TipoDeEndereco", "Endereco", "Numero"})),
                               cell(4, 2, fld(QStringLiteral("Bairro"))), cell(5, 2, juntos({"Cidade", "Uf"})),
                               cell(6, 2, fld(QStringLiteral("Cep")))}};
    return l;
}

} // namespace cv::billing
